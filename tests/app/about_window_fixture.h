#ifndef VORBIX_TESTS_APP_ABOUT_WINDOW_FIXTURE_H_
#define VORBIX_TESTS_APP_ABOUT_WINDOW_FIXTURE_H_

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/about.h"
#include "app/main.h"
#include "dictionary/word_lists.h"
#include "gui/application.h"
#include "tests/app/main_window_fixture.h"
#include "tests/gui/modal_watch.h"
#include "tests/support/temp_folder.h"

namespace vorbix::testing {

// The main window as start-up leaves it, shown and active, in an
// application that a test may also destroy before its end.
class AboutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("share/english", kEnglish);
    folder_.Write("share/turkish", kTurkish);
    application_ = std::make_unique<gui::Application>();
    application_->Initialize();
    application_->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    ActivateMainWindow();
  }

  void TearDown() override {
    SetAboutPicturePathForTesting(QString());
    application_.reset();
    CloseWordLists(EnglishFile, TurkishFile);
    Form1 = nullptr;
    formabout = nullptr;
  }

  static void ActivateMainWindow() {
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  }

  // Chooses "Help" > "About" and hands the About window to `while_open` once
  // it is shown and active. A window that `while_open` leaves open is closed
  // with result 99 and a test failure, so that a broken test cannot hang.
  void ChooseAbout(const std::function<void(Tformabout&)>& while_open) {
    ModalWatch watch([&](QWidget* modal) {
      auto* about = dynamic_cast<Tformabout*>(modal);
      if (about == nullptr) {
        ADD_FAILURE() << "the modal window is no About window";
        modal->close();
        return;
      }
      EXPECT_EQ(about, formabout) << "formabout names the window being shown";
      EXPECT_TRUE(QTest::qWaitForWindowActive(about));
      while_open(*about);
      if (about->GetModalResult() == gui::kModalNone) {
        ADD_FAILURE() << "the About window is still open";
        about->SetModalResult(99);
      }
    });
    Form1->MenuItem4->trigger();
    EXPECT_TRUE(watch.Seen());
  }

  TempFolder folder_;
  std::unique_ptr<gui::Application> application_;
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_APP_ABOUT_WINDOW_FIXTURE_H_
