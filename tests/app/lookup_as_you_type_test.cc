// Every change of the word box runs one lookup and shows its line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <string>

#include "tests/app/main_window_fixture.h"

namespace vorbix::testing {
namespace {

TEST_F(MainWindowTest, EachLetterTypedRunsALookup) {
  ShowWindow();
  struct Step {
    const char* key;
    const char* shown;
  };
  const Step steps[] = {{"a", "abaküs"}, {"p", "kayısı"}, {"p", "elma"}, {"x", ""}};
  for (const Step& step : steps) {
    QTest::keyClicks(Form1->Edit1, step.key);
    EXPECT_EQ(Result(), QString::fromUtf8(step.shown)) << "after " << step.key;
    EXPECT_EQ(Form1->Memo1->document()->blockCount(), 1) << "one line only";
  }
}

TEST_F(MainWindowTest, TurkishLettersAreLookedUpByTheirBytes) {
  ShowWindow();
  struct Step {
    const char* typed;
    const char* shown;
  };
  const Step steps[] = {
      {"ç", "çay"}, {"ğ", "dört harf"}, {"ı", "dört harf"}, {"ş", "dört harf"}, {"s", ""}};
  for (const Step& step : steps) {
    Type(QString::fromUtf8(step.typed));
    EXPECT_EQ(Result(), QString::fromUtf8(step.shown)) << "after " << step.typed;
  }
  EXPECT_EQ(Form1->Edit1->text(), QString::fromUtf8("çğışs"));
  // The upper-case letter is another text.
  Form1->Edit1->setText(QString::fromUtf8("Ç"));
  EXPECT_EQ(Result(), "");
}

TEST_F(MainWindowTest, DeletingPastingAndCuttingEachRunALookup) {
  ShowWindow();
  QTest::keyClicks(Form1->Edit1, "app");
  ASSERT_EQ(Result(), "elma");

  QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
  EXPECT_EQ(Result(), QString::fromUtf8("kayısı"));

  Form1->Edit1->selectAll();
  Form1->Edit1->cut();
  EXPECT_EQ(Form1->Edit1->text(), "");
  EXPECT_EQ(Result(), "") << "an empty word box matches nothing";
  EXPECT_EQ(Form1->Memo1->document()->blockCount(), 1);

  QApplication::clipboard()->setText("appl");
  Form1->Edit1->paste();
  EXPECT_EQ(Result(), "elma");
}

TEST_F(MainWindowTest, TheNextLookupReplacesWhatWasTypedIntoTheResultArea) {
  ShowWindow();
  QTest::keyClicks(Form1->Edit1, "a");
  QTest::keyClicks(Form1->Memo1, " and more");
  ASSERT_EQ(Result(), QString::fromUtf8("abaküs and more"));
  QTest::keyClicks(Form1->Edit1, "b");
  EXPECT_EQ(Result(), QString::fromUtf8("abaküs"));
}

TEST_F(MainWindowTest, ATurkishLineIsShownAsPlainText) {
  ShowWindow();
  QTest::keyClicks(Form1->Edit1, "<");
  EXPECT_EQ(Result(), "<b>x</b>");
  QTextCursor cursor(Form1->Memo1->document());
  cursor.movePosition(QTextCursor::End);
  EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(MainWindowTest, EachLookupRereadsTheLists) {
  ShowWindow();
  QTest::keyClicks(Form1->Edit1, "ap");
  ASSERT_EQ(Result(), QString::fromUtf8("kayısı"));
  folder_.Write("share/turkish", "bir\niki\n");
  QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
  EXPECT_EQ(Result(), "bir");
  QTest::keyClicks(Form1->Edit1, "p");
  EXPECT_EQ(Result(), "iki");
}

// An entry longer than the result area is shown from its first words, also
// after a shorter or a longer one, and whatever was scrolled before.
TEST_F(MainWindowTest, ALongEntryIsShownFromItsStart) {
  std::string long_entry = "1. baş";
  for (int sense = 2; sense <= 400; ++sense) long_entry += "; " + std::to_string(sense) + ". anlam";
  folder_.Write("share/english", "long\nlonger\nshort\n");
  folder_.Write("share/turkish", long_entry + "\n" + long_entry + " son\nkısa\n");
  ShowWindow();
  QScrollBar* const scroll = Form1->Memo1->verticalScrollBar();
  for (const char* typed : {"long", "longer", "short", "long"}) {
    Form1->Edit1->setText(typed);
    ASSERT_FALSE(Result().isEmpty()) << typed;
    EXPECT_EQ(scroll->value(), 0) << typed;
    // Scrolled down by the user before the next lookup.
    scroll->setValue(scroll->maximum());
  }
  EXPECT_GT(scroll->maximum(), 0) << "the entry must not fit, or nothing was shown";
}

}  // namespace
}  // namespace vorbix::testing
