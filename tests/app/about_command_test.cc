// "Help" > "About": how the modal run ends, a new window for every command,
// and a close request to the application while the window is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/about.h"
#include "gui/testing.h"
#include "tests/app/about_window_fixture.h"

namespace vorbix::testing {
namespace {

using gui::testing::ClickCounter;
using gui::testing::Key;
using gui::testing::PressKey;

TEST_F(AboutWindowTest, ModalResults) {
  struct Case {
    const char* what;
    std::function<void(Tformabout&)> act;
    gui::ModalResult result;  // 0: the window stays open
  };
  const auto key = [](Key k, gui::testing::Modifiers modifiers = {}) {
    return [=](Tformabout& about) { PressKey(about, k, modifiers); };
  };
  const Case cases[] = {
      {"click on OK", [](Tformabout& a) { a.BitBtn1->Click(); }, 1},
      {"Enter", key(Key::kEnter), 1},
      {"O", key(Key::kLetterO), 1},
      {"Alt+O", key(Key::kLetterO, {.alt = true}), 1},
      {"close box", [](Tformabout& a) { a.Close(); }, 2},
      {"Alt+F4", key(Key::kF4, {.alt = true}), 2},
      {"Escape", key(Key::kEscape), 0},
      {"Shift+Enter", key(Key::kEnter, {.shift = true}), 0},
      {"Ctrl+Enter", key(Key::kEnter, {.ctrl = true}), 0},
  };
  WithWindow([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      gui::ModalResult result = -1;
      int clicks = -1;
      ChooseAbout([&](Tformabout& about) {
        const ClickCounter counter(*about.BitBtn1);
        c.act(about);
        result = about.GetModalResult();
        clicks = counter.Clicks();
        if (result == gui::kModalNone) {
          EXPECT_TRUE(about.Visible());
          about.BitBtn1->Click();
        }
      });
      EXPECT_EQ(result, c.result);
      EXPECT_EQ(clicks, c.result == gui::kModalOk ? 1 : 0) << "OK was pressed, or not at all";
      // Either way the program is as it was before.
      ASSERT_NE(formabout, nullptr);
      EXPECT_FALSE(formabout->Visible());
      EXPECT_FALSE(application_->Terminated());
      EXPECT_TRUE(Form1->Visible());
      EXPECT_TRUE(EnglishFile.IsOpen() && TurkishFile.IsOpen());
    }
  });
}

// The result area, not the word box that the window would give the focus to
// first, holds the focus when About opens: only a window that remembers it
// gives it back there.
TEST_F(AboutWindowTest, EveryWayOfClosingGivesTheFocusBackToTheControlThatHadIt) {
  const auto key = [](Key k, gui::testing::Modifiers modifiers = {}) {
    return [=](Tformabout& about) { PressKey(about, k, modifiers); };
  };
  const std::pair<const char*, std::function<void(Tformabout&)>> paths[] = {
      {"click on OK", [](Tformabout& a) { a.BitBtn1->Click(); }},
      {"Enter", key(Key::kEnter)},
      {"O", key(Key::kLetterO)},
      {"Alt+O", key(Key::kLetterO, {.alt = true})},
      {"close box", [](Tformabout& a) { a.Close(); }},
      {"Alt+F4", key(Key::kF4, {.alt = true})},
  };
  WithWindow([&] {
    for (const auto& path : paths) {
      SCOPED_TRACE(path.first);
      Form1->Memo1->SetFocus();
      application_->ProcessMessages();
      ASSERT_TRUE(Form1->Memo1->Focused());
      ChooseAbout([&](Tformabout& about) {
        EXPECT_FALSE(Form1->Memo1->Focused());
        path.second(about);
      });
      application_->ProcessMessages();
      EXPECT_TRUE(Form1->Memo1->Focused());
      EXPECT_FALSE(Form1->Edit1->Focused());
    }
  });
}

TEST_F(AboutWindowTest, EveryCommandMakesANewWindowAndKeepsTheOldOnesHidden) {
  WithWindow([] {
    ChooseAbout([](Tformabout& about) {
      EXPECT_EQ(about.ClientSize(), (gui::Size{342, 196}));
      about.BitBtn1->Click();
    });
    const Tformabout* first = formabout;
    ASSERT_NE(first, nullptr);

    ChooseAbout([&](Tformabout& about) {
      EXPECT_NE(&about, first);
      EXPECT_EQ(about.ClientSize(), (gui::Size{342, 196}));
      about.Close();
    });
    ASSERT_NE(formabout, nullptr);
    EXPECT_NE(formabout, first);
    EXPECT_FALSE(first->Visible());
    EXPECT_FALSE(formabout->Visible());
  });
}

TEST_F(AboutWindowTest, LayoutValues) {
  WithWindow([] {
    ChooseAbout([](Tformabout& about) {
      EXPECT_EQ(about.Caption(), "About");
      EXPECT_EQ(about.ClientSize(), (gui::Size{342, 196}));
      EXPECT_EQ(about.BitBtn1->Bounds(), (gui::Rect{264, 161, 75, 30}));
      EXPECT_EQ(about.BitBtn1->Caption(), "&OK");
      EXPECT_EQ(about.BitBtn1->GetKind(), gui::BitBtn::Kind::kOk);
      EXPECT_EQ(about.BitBtn1->GetModalResult(), gui::kModalOk);
      EXPECT_TRUE(about.BitBtn1->IsDefault());
      EXPECT_TRUE(about.BitBtn1->Focused()) << "the only control that takes the focus";
      EXPECT_EQ(about.Image1->Bounds(), (gui::Rect{8, 8, 202, 183}));
      EXPECT_EQ(about.Image1->PictureSize(), (gui::Size{200, 179}));
      const gui::Rect label = about.Label1->Bounds();
      EXPECT_EQ(label.left, 224);
      EXPECT_EQ(label.top, 8);
      // Five lines: the product name, the credit line and the web address,
      // with an empty line between each.
      const std::string text = about.Label1->Caption();
      EXPECT_TRUE(text.starts_with("Vorbix Dictionary\n\n")) << text;
      EXPECT_TRUE(text.ends_with(".example.org")) << text;
      about.BitBtn1->Click();
    });
  });
}

TEST_F(AboutWindowTest, CloseRequestToTheApplicationWhileOpenEndsTheProgram) {
  gui::ModalResult result = gui::kModalNone;
  WithWindow([&] {
    ChooseAbout([&](Tformabout& about) {
      gui::testing::CloseAll(*application_);
      result = about.GetModalResult();
    });
  });
  EXPECT_EQ(result, gui::kModalCancel);
  EXPECT_TRUE(application_->Terminated());
  ASSERT_NE(formabout, nullptr);
  EXPECT_FALSE(formabout->Visible());
  EXPECT_FALSE(EnglishFile.IsOpen()) << "the main window's close handler ran";
  EXPECT_FALSE(TurkishFile.IsOpen());
}

}  // namespace
}  // namespace vorbix::testing
