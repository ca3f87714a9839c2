// The values the layer works out on its own: the application title, the
// place of a centred window and the text of the standard error dialog.
#include <gtest/gtest.h>

#include "gui/application_title.h"
#include "gui/desktop_position.h"
#include "gui/error_text.h"

namespace vorbix::gui {
namespace {

TEST(ApplicationTitleTest, IsTheFileNameUpToItsLastDot) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"/usr/bin/vorbix", "vorbix"},
      {"/opt/vorbix.exe", "vorbix"},
      {"/opt/vorbix.v2.bin", "vorbix.v2"},
      {"/a.b/vorbix", "vorbix"},  // a dot in a folder name does not count
      {"C:\\Program Files\\Vorbix\\vorbix.exe", "vorbix"},
      {"C:\\a.b\\vorbix", "vorbix"},
      {"vorbix", "vorbix"},
      {"/tmp/.hidden", ""},
      {"/tmp/trailing.", "trailing"},
      {"/home/ayşe/sözlük.x", "sözlük"},
  };
  for (const Case& c : cases) EXPECT_EQ(TitleFromExecutablePath(c.path), c.title) << c.path;
}

TEST(DesktopCentredPositionTest, CentresOnTheWholeDesktopFromThePrimaryCorner) {
  struct Case {
    const char* what;
    Point primary;
    Size desktop;
    Size window;
    Point expected;
  };
  const Case cases[] = {
      {"one screen", {0, 0}, {800, 600}, {406, 268}, {197, 166}},
      {"odd differences truncate", {0, 0}, {801, 601}, {406, 268}, {197, 166}},
      {"two screens side by side", {0, 0}, {2304, 1024}, {406, 268}, {949, 378}},
      {"primary not at the origin", {1280, 0}, {2304, 1024}, {406, 268}, {2229, 378}},
      // (800 - 1001) / 2 is -100.5: toward zero gives -100, not -101.
      {"window larger than the desktop", {0, 0}, {800, 600}, {1001, 603}, {-100, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopCentredPosition(c.primary, c.desktop, c.window), c.expected) << c.what;
  }
}

// The one place that holds the dialog's exact words; every other test takes
// them from ErrorDialogText().
TEST(ErrorDialogTextTest, AddsAFullStopOnlyWhenMissing) {
  const std::string tail =
      "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
  struct Case {
    const char* message;
    const char* first_line;
  };
  const Case cases[] = {
      {"File not found", "File not found."},
      {"Done.", "Done."},
      {"", "."},
      {"Wait...", "Wait..."},
      {"Ends in a blank. ", "Ends in a blank. ."},
      {"<b>x</b>", "<b>x</b>."},
      {"Dosya bulunamadı", "Dosya bulunamadı."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorDialogText(c.message), c.first_line + tail) << c.message;
  }
}

}  // namespace
}  // namespace vorbix::gui
