#ifndef VORBIX_TESTS_APP_ABOUT_WINDOW_FIXTURE_H_
#define VORBIX_TESTS_APP_ABOUT_WINDOW_FIXTURE_H_

#include <gtest/gtest.h>

#include <functional>

#include "app/about.h"
#include "app/main.h"
#include "gui/testing.h"
#include "tests/app/main_window_fixture.h"

namespace vorbix::testing {

class AboutWindowTest : public MainWindowTest {
 protected:
  // Chooses "Help" > "About" and hands the About window to `while_open` once
  // it is shown and active; `while_open` must close it. Runs inside the
  // message loop (WithWindow).
  static void ChooseAbout(const std::function<void(Tformabout&)>& while_open) {
    gui::testing::ModalWatch watch([&](const gui::testing::Modal& modal) {
      ASSERT_EQ(modal.kind, gui::testing::Modal::Kind::kForm) << modal.text;
      EXPECT_EQ(modal.form, formabout) << "formabout names the window being shown";
      while_open(*formabout);
    });
    Form1->MenuItem4->Click();
    EXPECT_TRUE(watch.Seen());
  }
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_APP_ABOUT_WINDOW_FIXTURE_H_
