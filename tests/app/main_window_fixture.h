#ifndef VORBIX_TESTS_APP_MAIN_WINDOW_FIXTURE_H_
#define VORBIX_TESTS_APP_MAIN_WINDOW_FIXTURE_H_

#include <gtest/gtest.h>

#include <QString>
#include <QTest>

#include "app/main.h"
#include "dictionary/word_lists.h"
#include "gui/application.h"
#include "tests/support/temp_folder.h"

namespace vorbix::testing {

// Line n of the one is the translation of line n of the other. Chosen so
// that a, ap and app each find another line, Turkish letters need their
// own bytes, and one Turkish line looks like markup.
inline constexpr char kEnglish[] = "abacus\napricot\napple\nçay\nçğış\n<tag>\n";
inline constexpr char kTurkish[] = "abaküs\nkayısı\nelma\nçay\ndört harf\n<b>x</b>\n";

// The main window as start-up leaves it, created from a fresh folder that
// holds both lists and is the current directory meanwhile. Nothing is shown
// until a test shows it or runs the message loop.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("share/english", kEnglish);
    folder_.Write("share/turkish", kTurkish);
    application_.Initialize();
    application_.CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
  }

  void TearDown() override {
    CloseWordLists(EnglishFile, TurkishFile);
    Form1 = nullptr;
  }

  // Shows the window and gives it the focus without running the program's
  // message loop.
  void ShowWindow() {
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  }

  // Types `text` into the word box, one key event for each character with
  // the character as its text, as a keyboard layout with that letter would.
  static void Type(const QString& text) {
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, Form1->Edit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  static QString Result() { return Form1->Memo1->toPlainText(); }

  TempFolder folder_;
  gui::Application application_;
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_APP_MAIN_WINDOW_FIXTURE_H_
