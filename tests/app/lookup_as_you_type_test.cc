// Every change of the word box runs one lookup and shows its line.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "gui/testing.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/gui_hooks.h"
#include "tests/support/layout_values.h"

namespace vorbix::testing {
namespace {

TEST_F(MainWindowTest, StartUpWithBothListsShowsAnEmptyWindowWithTheFocusInTheWordBox) {
  EXPECT_TRUE(EnglishFile.IsOpen());
  EXPECT_TRUE(TurkishFile.IsOpen());
  EXPECT_EQ(application_->MainForm(), Form1);
  EXPECT_EQ(application_->Title(), "app_test");
  WithWindow([this] {
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Form1->Caption(), layout::tform1::kCaption);
    // The window system may take a few messages to activate the window.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Form1->Edit1->Focused() && std::chrono::steady_clock::now() < deadline) {
      application_->ProcessMessages();
    }
    EXPECT_TRUE(Form1->Edit1->Focused());
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_EQ(Result(), "") << "no lookup runs at start-up";
  });
}

TEST_F(MainWindowTest, EachLetterTypedRunsALookup) {
  WithWindow([] {
    struct Step {
      const char* key;
      const char* shown;
    };
    const Step steps[] = {{"a", "abaküs"}, {"p", "kayısı"}, {"p", "elma"}, {"x", ""}};
    for (const Step& step : steps) {
      Type(*Form1->Edit1, step.key);
      EXPECT_EQ(Form1->Memo1->Lines(), std::vector<std::string>{step.shown})
          << "after " << step.key << ": its line, and only that";
    }
  });
}

TEST_F(MainWindowTest, TurkishLettersAreLookedUpByTheirBytes) {
  WithWindow([] {
    struct Step {
      const char* typed;
      const char* shown;
    };
    const Step steps[] = {
        {"ç", "çay"}, {"ğ", "dört harf"}, {"ı", "dört harf"}, {"ş", "dört harf"}, {"s", ""}};
    for (const Step& step : steps) {
      Type(*Form1->Edit1, step.typed);
      EXPECT_EQ(Result(), step.shown) << "after " << step.typed;
    }
    EXPECT_EQ(Form1->Edit1->Text(), "çğışs");
    // The upper-case letter is another text.
    Form1->Edit1->SetText("Ç");
    EXPECT_EQ(Result(), "");
  });
}

TEST_F(MainWindowTest, EveryChangeOfTheTextRunsALookup) {
  WithWindow([] {
    Type(*Form1->Edit1, "app");
    ASSERT_EQ(Result(), "elma");
    // Shorter, emptied, set anew: each a change, each a lookup.
    Form1->Edit1->SetText("ap");
    EXPECT_EQ(Result(), "kayısı");
    Form1->Edit1->SetText("");
    EXPECT_EQ(Form1->Memo1->Lines(), std::vector<std::string>{""})
        << "an empty word box matches nothing";
    Form1->Edit1->SetText("appl");
    EXPECT_EQ(Result(), "elma");
  });
}

TEST_F(MainWindowTest, ATurkishLineIsShownAsPlainText) {
  WithWindow([] {
    Type(*Form1->Edit1, "<");
    EXPECT_EQ(Form1->Memo1->Lines(), std::vector<std::string>{"<b>x</b>"});
  });
}

// The result area's lines as gui/controls.h promises them on every backend:
// what cannot be shown as it is shows as U+FFFD, and the caret goes to the
// start with the view, so a letter typed into the area lands there.
TEST_F(MainWindowTest, TheResultAreaShowsWhatItCannotShowAsReplacementsWithTheCaretAtItsStart) {
  WithWindow([] {
    gui::Memo& memo = *Form1->Memo1;
    memo.Clear();
    memo.AddLine(std::string("a\0b", 3));
    memo.AddLine("\xFF\xFEsu");
    memo.AddLine("");
    const std::vector<std::string> shown{
        "a\xEF\xBF\xBD"
        "b",
        "\xEF\xBF\xBD\xEF\xBF\xBDsu", ""};
    EXPECT_EQ(memo.Lines(), shown);
    memo.SetFocus();
    PressKey(*Form1, Key::kLetterO);
    ASSERT_FALSE(memo.Lines().empty());
    EXPECT_EQ(memo.Lines().front(),
              "oa\xEF\xBF\xBD"
              "b")
        << "typed at the start";
  });
}

TEST_F(MainWindowTest, EachLookupRereadsTheLists) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows lets no one change or delete a list that the program holds open";
#endif
  WithWindow([this] {
    Type(*Form1->Edit1, "ap");
    ASSERT_EQ(Result(), "kayısı");
    folder_.Write("share/turkish", "bir\niki\n");
    Form1->Edit1->SetText("a");
    EXPECT_EQ(Result(), "bir");
    Type(*Form1->Edit1, "p");
    EXPECT_EQ(Result(), "iki");
  });
}

}  // namespace
}  // namespace vorbix::testing
