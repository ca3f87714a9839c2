// What the result area shows for Turkish lines that no editor of ours
// wrote: very long lines, control bytes, broken UTF-8, markup, and the
// pairing in lists of ten million lines.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFont>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "tests/app/main_window_fixture.h"
#include "tests/support/long_line.h"

namespace vorbix::testing {
namespace {

// What the result area holds, character for character (toPlainText() would
// turn a no-break space into a blank).
QString Held() { return Form1->Memo1->document()->toRawText(); }

class HostileListsWindowTest : public MainWindowTest {
 protected:
  // Writes the lists anew; the next change of the word box reads them.
  void WriteLists(std::string_view english, std::string_view turkish) {
    folder_.Write("share/english", english);
    folder_.Write("share/turkish", turkish);
  }

  static void SetWord(const std::string& text) {
    Form1->Edit1->setText(QString::fromStdString(text));
  }
};

TEST_F(HostileListsWindowTest, LongLinesAreShownWhole) {
  ShowWindow();
  for (const std::size_t size : {std::size_t{255}, std::size_t{256}, std::size_t{100'000}}) {
    SCOPED_TRACE(size);
    const std::string turkish = LongLine(size, 'T');
    WriteLists("x\nlong\n", "kisa\n" + turkish + "\n");
    SetWord("");
    QTest::keyClicks(Form1->Edit1, "lo");
    EXPECT_EQ(Held(), QString::fromStdString(turkish));
    EXPECT_EQ(Form1->Memo1->document()->blockCount(), 1);
  }
}

// A line of 100 MB, read and shown whole. Qt lays it out in several seconds
// (more under the sanitizers), once; the time is printed for the record.
TEST_F(HostileListsWindowTest, AHundredMegabyteLineIsShownWhole) {
  constexpr std::size_t kSize = 100u << 20;
  ShowWindow();
  {
    const std::string turkish = LongLine(kSize, 'y');
    WriteLists("first\nhuge\n", "ilk\n" + turkish + "\n");
  }
  QElapsedTimer timer;
  timer.start();
  QTest::keyClicks(Form1->Edit1, "h");
  QTest::qWait(0);  // lets the result area lay out and paint what it got
  std::printf("[ 100 MB line shown in %lld ms ]\n", static_cast<long long>(timer.elapsed()));

  const QString held = Held();
  ASSERT_EQ(held.size(), static_cast<qsizetype>(kSize));
  EXPECT_TRUE(held == QString::fromStdString(LongLine(kSize, 'y')));
  EXPECT_EQ(Form1->Memo1->document()->blockCount(), 1);

  // The next lookup replaces it at once.
  QTest::keyClicks(Form1->Edit1, "x");
  EXPECT_EQ(Held(), "");
}

TEST_F(HostileListsWindowTest, ControlBytesAreShownAsTheyAre) {
  ShowWindow();
  // Every byte below 32 but the line ends and byte 26, and DEL.
  std::string controls;
  for (int byte = 0; byte < 32; ++byte) {
    if (byte != '\n' && byte != '\r' && byte != 26) controls += static_cast<char>(byte);
  }
  controls += "\x7f end";
  WriteLists("nul\n", controls + "\n");
  QTest::keyClicks(Form1->Edit1, "n");
  EXPECT_EQ(Held(), QString::fromLatin1(controls.data(), static_cast<qsizetype>(controls.size())));
  EXPECT_EQ(Form1->Memo1->document()->blockCount(), 1);
}

// Drops every replacement mark from `text`.
QString WithoutReplacementMarks(QString text) {
  text.remove(QChar::ReplacementCharacter);
  return text;
}

TEST_F(HostileListsWindowTest, BrokenUtf8IsShownWithReplacementMarks) {
  ShowWindow();
  const char* const broken[] = {
      "\xff\xfe", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80", "\xe2\x82",
  };
  std::string english, turkish;
  for (int i = 0; i < static_cast<int>(std::size(broken)); ++i) {
    english += "w" + std::to_string(i) + "\n";
    turkish += std::string("önce ") + broken[i] + " sonra\n";
  }
  WriteLists(english, turkish);
  for (int i = 0; i < static_cast<int>(std::size(broken)); ++i) {
    SCOPED_TRACE(i);
    SetWord("w" + std::to_string(i));
    const QString held = Held();
    EXPECT_TRUE(held.contains(QChar::ReplacementCharacter)) << held.toStdString();
    // The valid letters around the broken bytes are kept, nothing else is
    // made up.
    EXPECT_EQ(WithoutReplacementMarks(held), QString::fromUtf8("önce  sonra"));
  }
}

TEST_F(HostileListsWindowTest, MarkupIsShownLiterally) {
  ShowWindow();
  const std::string markup =
      "<html><body><h1>big</h1><b>bold</b> &amp; &lt; <img src=\"x.png\"> "
      "<a href=\"https://example.com\">link</a><!-- hidden --><br>";
  WriteLists("tag\n", markup + "\n");
  QTest::keyClicks(Form1->Edit1, "t");
  EXPECT_EQ(Held(), QString::fromStdString(markup));
  EXPECT_EQ(Form1->Memo1->document()->blockCount(), 1);
  // No fragment carries a format that markup would have set.
  for (auto fragment = Form1->Memo1->document()->begin().begin(); !fragment.atEnd(); ++fragment) {
    const QTextCharFormat format = fragment.fragment().charFormat();
    EXPECT_FALSE(format.isImageFormat());
    EXPECT_FALSE(format.isAnchor());
    EXPECT_NE(format.fontWeight(), QFont::Bold);
  }
}

// Ten million numbered lines in each list.
std::string NumberedLines(char letter, int count) {
  std::string all;
  all.reserve(static_cast<std::size_t>(count) * 9);
  char line[] = "?0000000\n";
  line[0] = letter;
  for (int i = 0; i < count; ++i) {
    all.append(line, 9);
    for (int digit = 7; digit > 0; --digit) {
      if (line[digit] != '9') {
        ++line[digit];
        break;
      }
      line[digit] = '0';
    }
  }
  return all;
}

TEST_F(HostileListsWindowTest, TenMillionLinesPairByNumber) {
  ShowWindow();
  WriteLists(NumberedLines('e', 10'000'000), NumberedLines('t', 10'000'000));
  const char* const steps[][2] = {
      {"e9999999", "t9999999"}, {"e5", "t5000000"}, {"e0000001", "t0000001"}, {"e99999999", ""}};
  for (const auto& step : steps) {
    SetWord(step[0]);
    EXPECT_EQ(Held(), step[1]) << step[0];
  }
}

}  // namespace
}  // namespace vorbix::testing
