// What the result area shows for Turkish lines that no editor of ours
// wrote: very long lines, control bytes, broken UTF-8, markup, and the
// pairing in lists of ten million lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "gui/testing.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/gui_hooks.h"
#include "tests/support/long_line.h"

namespace vorbix::testing {
namespace {

// What the result area holds, when it is one line.
std::string Held() {
  const std::vector<std::string> lines = Form1->Memo1->Lines();
  EXPECT_EQ(lines.size(), 1u) << "one line only";
  return lines.empty() ? std::string() : lines.front();
}

class HostileListsWindowTest : public MainWindowTest {
 protected:
  // Writes the lists anew; the next change of the word box reads them.
  void WriteLists(std::string_view english, std::string_view turkish) {
#ifdef _WIN32
    // Windows lets no one write a list that the program holds open: closed
    // here, the next lookup opens them anew.
    CloseWordLists(EnglishFile, TurkishFile);
#endif
    folder_.Write("share/english", english);
    folder_.Write("share/turkish", turkish);
  }

  static void SetWord(const std::string& text) { Form1->Edit1->SetText(text); }
};

TEST_F(HostileListsWindowTest, LongLinesAreShownWhole) {
  WithWindow([this] {
#ifdef _WIN32
    // Wine's multi-line edit control lays out one unbroken line of 100,000
    // characters in far longer than the loop deadline; the reading of long
    // lines is the core's, tested under Wine on its own.
    const std::size_t sizes[] = {255, 256};
#else
    const std::size_t sizes[] = {255, 256, 100'000};
#endif
    for (const std::size_t size : sizes) {
      SCOPED_TRACE(size);
      const std::string turkish = LongLine(size, 'T');
      WriteLists("x\nlong\n", "kisa\n" + turkish + "\n");
      SetWord("");
      Type(*Form1->Edit1, "lo");
      EXPECT_EQ(Held(), turkish);
    }
  });
}

// A line of 100 MB, read and shown whole. The window lays it out in several
// seconds, far more under the sanitizers or on a busy machine, so the hang
// guard waits long; the time is printed for the record.
TEST_F(HostileListsWindowTest, AHundredMegabyteLineIsShownWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "Wine's edit control cannot lay out a 100 MB line in time";
#endif
  constexpr std::size_t kSize = 100u << 20;
  {
    const std::string turkish = LongLine(kSize, 'y');
    WriteLists("first\nhuge\n", "ilk\n" + turkish + "\n");
  }
  WithWindow(
      [&] {
        const auto start = std::chrono::steady_clock::now();
        Type(*Form1->Edit1, "h");
        application_->ProcessMessages();  // lets the result area lay out and paint what it got
        const auto took = std::chrono::steady_clock::now() - start;
        std::printf("[ 100 MB line shown in %lld ms ]\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));

        const std::string held = Held();
        ASSERT_EQ(held.size(), kSize);
        EXPECT_TRUE(held == LongLine(kSize, 'y'));

        // The next lookup replaces it at once.
        Type(*Form1->Edit1, "x");
        EXPECT_EQ(Held(), "");
      },
      std::chrono::minutes(10));
}

constexpr char kReplacementMark[] = "\xef\xbf\xbd";  // U+FFFD in UTF-8

TEST_F(HostileListsWindowTest, ControlBytesAreShownAsTheyAre) {
  // Every byte below 32 but the line ends and byte 26, and DEL.
  std::string controls;
  for (int byte = 0; byte < 32; ++byte) {
    if (byte != '\n' && byte != '\r' && byte != 26) controls += static_cast<char>(byte);
  }
  controls += "\x7f end";
  WriteLists("nul\n", controls + "\n");
  // A control would end its text at the NUL; the result area shows the
  // replacement mark in its place on every backend, so that the rest of the
  // line is seen.
  std::string shown = controls;
  shown.replace(0, 1, kReplacementMark);
  WithWindow([&] {
    Type(*Form1->Edit1, "n");
    EXPECT_EQ(Held(), shown);
  });
}

// Drops every replacement mark from `text`.
std::string WithoutReplacementMarks(std::string text) {
  for (std::size_t at = text.find(kReplacementMark); at != std::string::npos;
       at = text.find(kReplacementMark, at)) {
    text.erase(at, 3);
  }
  return text;
}

TEST_F(HostileListsWindowTest, BrokenUtf8IsShownWithReplacementMarks) {
  const char* const broken[] = {
      "\xff\xfe", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80", "\xe2\x82",
  };
  std::string english, turkish;
  for (int i = 0; i < static_cast<int>(std::size(broken)); ++i) {
    english += "w" + std::to_string(i) + "\n";
    turkish += std::string("önce ") + broken[i] + " sonra\n";
  }
  WriteLists(english, turkish);
  WithWindow([&] {
    for (int i = 0; i < static_cast<int>(std::size(broken)); ++i) {
      SCOPED_TRACE(i);
      SetWord("w" + std::to_string(i));
      const std::string held = Held();
      EXPECT_NE(held.find(kReplacementMark), std::string::npos) << held;
      // The valid letters around the broken bytes are kept, nothing else is
      // made up.
      EXPECT_EQ(WithoutReplacementMarks(held), "önce  sonra");
    }
  });
}

TEST_F(HostileListsWindowTest, MarkupIsShownLiterally) {
  const std::string markup =
      "<html><body><h1>big</h1><b>bold</b> &amp; &lt; <img src=\"x.png\"> "
      "<a href=\"https://example.com\">link</a><!-- hidden --><br>";
  WriteLists("tag\n", markup + "\n");
  WithWindow([&] {
    Type(*Form1->Edit1, "t");
    // Every character of it, entities and tags included, as the text.
    EXPECT_EQ(Held(), markup);
  });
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
#ifdef _WIN32
  GTEST_SKIP() << "reading ten million lines under Wine takes minutes; pairing by number is the "
                  "core's, tested on its own";
#endif
  WriteLists(NumberedLines('e', 10'000'000), NumberedLines('t', 10'000'000));
  WithWindow([] {
    const char* const steps[][2] = {
        {"e9999999", "t9999999"}, {"e5", "t5000000"}, {"e0000001", "t0000001"}, {"e99999999", ""}};
    for (const auto& step : steps) {
      SetWord(step[0]);
      EXPECT_EQ(Held(), step[1]) << step[0];
    }
  });
}

}  // namespace
}  // namespace vorbix::testing
