// "Help" > "About": how the modal run ends, a new window for every command,
// and a close request to the application while the window is open.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/about.h"
#include "gui/testing.h"
#include "tests/app/about_closings.h"
#include "tests/app/about_window_fixture.h"
#include "tests/support/layout_values.h"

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
  std::vector<Case> cases = {
      {"Escape", key(Key::kEscape), 0},
      {"Shift+Enter", key(Key::kEnter, {.shift = true}), 0},
      {"Ctrl+Enter", key(Key::kEnter, {.ctrl = true}), 0},
  };
  for (const AboutClosing& way : WaysOfClosingAbout()) {
    cases.push_back({way.name, way.close, way.result});
  }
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
  WithWindow([this] {
    for (const AboutClosing& way : WaysOfClosingAbout()) {
      SCOPED_TRACE(way.name);
      Form1->Memo1->SetFocus();
      application_->ProcessMessages();
      ASSERT_TRUE(Form1->Memo1->Focused());
      ChooseAbout([&](Tformabout& about) {
        EXPECT_FALSE(Form1->Memo1->Focused());
        way.close(about);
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
      EXPECT_EQ(about.ClientSize(), layout::tformabout::kClientSize);
      about.BitBtn1->Click();
    });
    const Tformabout* first = formabout;
    ASSERT_NE(first, nullptr);

    ChooseAbout([&](Tformabout& about) {
      EXPECT_NE(&about, first);
      EXPECT_EQ(about.ClientSize(), layout::tformabout::kClientSize);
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
      EXPECT_EQ(about.Caption(), layout::tformabout::kCaption);
      EXPECT_EQ(about.ClientSize(), layout::tformabout::kClientSize);
      EXPECT_EQ(about.BitBtn1->Bounds(), layout::tformabout::kBitBtn1);
      EXPECT_EQ(about.BitBtn1->Caption(), layout::tformabout::kBitBtn1Text);
      EXPECT_EQ(about.BitBtn1->GetKind(), gui::BitBtn::Kind::kOk);
      EXPECT_EQ(about.BitBtn1->GetModalResult(), gui::kModalOk);
      EXPECT_TRUE(about.BitBtn1->IsDefault());
      EXPECT_TRUE(about.BitBtn1->Focused()) << "the only control that takes the focus";
      EXPECT_EQ(about.Image1->Bounds(), layout::tformabout::kImage1);
      EXPECT_EQ(about.Image1->PictureSize(), layout::tformabout::kImage1PictureSize);
      // The label sizes itself to its text.
      const gui::Rect label = about.Label1->Bounds();
      EXPECT_EQ((gui::Point{label.left, label.top}),
                (gui::Point{layout::tformabout::kLabel1.left, layout::tformabout::kLabel1.top}));
      EXPECT_EQ(about.Label1->Caption(), layout::tformabout::kLabel1Text);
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
