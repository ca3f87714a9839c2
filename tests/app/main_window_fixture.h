#ifndef VORBIX_TESTS_APP_MAIN_WINDOW_FIXTURE_H_
#define VORBIX_TESTS_APP_MAIN_WINDOW_FIXTURE_H_

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/about.h"
#include "app/main.h"
#include "dictionary/word_lists.h"
#include "gui/application.h"
#include "gui/testing.h"
#include "tests/support/temp_folder.h"

namespace vorbix::testing {

// Line n of the one is the translation of line n of the other. Chosen so
// that a, ap and app each find another line, Turkish letters need their
// own bytes, and one Turkish line looks like markup.
inline constexpr char kEnglish[] = "abacus\napricot\napple\nçay\nçğış\n<tag>\n";
inline constexpr char kTurkish[] = "abaküs\nkayısı\nelma\nçay\ndört harf\n<b>x</b>\n";

// The main window as start-up leaves it, created from a fresh folder that
// holds both lists and is the current directory meanwhile, in an
// application that a test may also destroy before its end.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("share/english", kEnglish);
    folder_.Write("share/turkish", kTurkish);
    application_ = std::make_unique<gui::Application>();
    application_->Initialize();
    application_->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
  }

  void TearDown() override {
    application_.reset();
    CloseWordLists(EnglishFile, TurkishFile);
    Form1 = nullptr;
    formabout = nullptr;
  }

  // Runs the program's message loop, with the main window shown and
  // active, and `body` in it; the loop ends when `body` has run, or fails
  // the test at `deadline`, which only guards against a hang.
  void WithWindow(const std::function<void()>& body,
                  std::chrono::milliseconds deadline = gui::testing::kHangGuard) {
    bool ran = false;
    gui::testing::Post([&] {
      body();
      ran = true;
      application_->RequestTermination();
    });
    gui::testing::LoopDeadline guard(*application_, deadline);
    application_->Run();
    EXPECT_TRUE(ran) << "the test's body ended early";
  }

  // What the result area shows, its lines joined by line ends.
  static std::string Result() {
    const std::vector<std::string> lines = Form1->Memo1->Lines();
    std::string shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) shown += '\n';
      shown += lines[i];
    }
    return shown;
  }

  TempFolder folder_;
  std::unique_ptr<gui::Application> application_;
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_APP_MAIN_WINDOW_FIXTURE_H_
