// "Help" > "About": how the modal run ends, a new window for every command,
// and a close request to the application while the window is open.
#include <gtest/gtest.h>

#include <vector>

#include "app/about.h"
#include "gui/testing.h"
#include "tests/app/about_closings.h"
#include "tests/app/about_window_fixture.h"
#include "tests/support/gui_hooks.h"
#include "tests/support/layout_values.h"

namespace vorbix::testing {
namespace {

TEST_F(AboutWindowTest, ModalResults) {
  // The ways of closing, and keys that leave the window open (result 0).
  std::vector<AboutClosing> cases = WaysOfClosingAbout();
  cases.push_back({"Escape", PressInAbout(Key::kEscape), gui::kModalNone});
  cases.push_back({"Shift+Enter", PressInAbout(Key::kEnter, {.shift = true}), gui::kModalNone});
  cases.push_back({"Ctrl+Enter", PressInAbout(Key::kEnter, {.ctrl = true}), gui::kModalNone});
  WithWindow([&] {
    for (const AboutClosing& c : cases) {
      SCOPED_TRACE(c.name);
      gui::ModalResult result = -1;
      int clicks = -1;
      ChooseAbout([&](Tformabout& about) {
        const ClickCounter counter(*about.BitBtn1);
        c.close(about);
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
// gives it back there. (How the Win32 backend hands activation back:
// win32/form_window_test.)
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
