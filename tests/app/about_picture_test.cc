// An About window that cannot be built: its picture is damaged or missing.
// This program carries the About layout with its picture read from the file
// about-test.png in the current folder (see CMakeLists.txt), so that a test
// can spoil it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/about.h"
#include "gui/testing.h"
#include "tests/app/about_window_fixture.h"
#include "tests/support/file_contents.h"
#include "tests/support/gui_hooks.h"

namespace vorbix::testing {
namespace {

TEST_F(AboutWindowTest, AWindowThatCannotBeBuiltIsReportedBeforeAnythingIsShown) {
  const std::string png = ReadFile(VORBIX_ABOUT_PICTURE);
  ASSERT_GT(png.size(), 100u);
  folder_.Write("about-test.png", png);
  WithWindow([&] {
    ChooseAbout([](Tformabout& about) { about.BitBtn1->Click(); });
    const Tformabout* earlier = formabout;
    ASSERT_NE(earlier, nullptr);

    struct Case {
      const char* what;
      std::function<void()> spoil;
    };
    const Case cases[] = {
        {"only the header", [&] { folder_.Write("about-test.png", png.substr(0, 100)); }},
        {"not a picture", [&] { folder_.Write("about-test.png", "Vorbix Dictionary\n"); }},
        {"missing", [] { std::filesystem::remove("about-test.png"); }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      c.spoil();
      Modal seen{};
      bool reset_before_the_report = false;
      gui::testing::ModalWatch watch([&](const Modal& modal) {
        seen = modal;
        reset_before_the_report = formabout == nullptr;
        gui::testing::AnswerDialog(gui::testing::Answer::kOk);
      });
      Form1->MenuItem4->Click();
      EXPECT_TRUE(watch.Seen());
      // Nothing but the error dialog was shown, and it names the picture.
      EXPECT_EQ(seen.kind, Modal::Kind::kErrorDialog);
      EXPECT_NE(seen.text.find("about-test.png"), std::string::npos) << seen.text;
      EXPECT_TRUE(reset_before_the_report);
      EXPECT_EQ(formabout, nullptr);
      EXPECT_FALSE(earlier->Visible()) << "an earlier window is not touched";
      EXPECT_FALSE(application_->Terminated());
    }

    // The main window goes on working, and so does the next About command.
    gui::testing::Type(*Form1->Edit1, "ap");
    EXPECT_EQ(Result(), "kayısı");
    folder_.Write("about-test.png", png);
    ChooseAbout([](Tformabout& about) { about.BitBtn1->Click(); });
    EXPECT_NE(formabout, nullptr);
  });
}

}  // namespace
}  // namespace vorbix::testing
