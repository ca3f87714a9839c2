// A desktop whose primary screen is not at 0,0: the position rule counts the
// centred place from the primary screen's top-left corner, on the size of
// the whole desktop. Every other desktop of the tests has its primary screen
// at the origin, where a backend that took 0,0 for that corner, or the
// primary screen's size for the desktop's, would not show.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>

#include "gui/qt/native.h"
#include "tests/app/about_window_fixture.h"
#include "tests/gui/qt/centred_place.h"
#include "tests/support/layout_values.h"

namespace vorbix::testing {
namespace {

using PrimaryOnTheRightTest = AboutWindowTest;

TEST_F(PrimaryOnTheRightTest, WindowsAreCentredFromThePrimaryScreensCorner) {
  // primary_on_the_right.json: 1024 x 768 (primary) at 1280,256 and
  // 1280 x 1024 at 0,0, a desktop of 2304 x 1024. Qt's offscreen platform
  // orders the screens by name and takes the first for the primary one.
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(1280, 256, 1024, 768));
  ASSERT_EQ(QGuiApplication::primaryScreen()->virtualSize(), QSize(2304, 1024));
  ASSERT_EQ(layout::tform1::kClientSize.width, 406);
  ASSERT_EQ(layout::tformabout::kClientSize, (gui::Size{342, 196}));

  WithWindow([] {
    const QMainWindow& window = *gui::qt::WindowOf(*Form1);
    // 1280 + (2304 - 406) / 2, and 256 + (1024 - height) / 2, the height
    // being the client area's and the menu bar's.
    EXPECT_EQ(window.pos(), QPoint(2229, 256 + (1024 - window.height()) / 2));
    EXPECT_EQ(Form1->Bounds().left, 2229);
    ChooseAbout([](Tformabout& about) {
      // 1280 + (2304 - 342) / 2, 256 + (1024 - 196) / 2.
      EXPECT_EQ(gui::qt::WindowOf(about)->pos(), QPoint(2261, 670));
      about.Close();
    });
  });
}

}  // namespace
}  // namespace vorbix::testing
