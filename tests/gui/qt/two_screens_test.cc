// Start-up on a desktop of two screens side by side: the window is centred
// on the whole desktop and so straddles the border between them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include "gui/qt/native.h"
#include "tests/app/main_window_fixture.h"
#include "tests/gui/qt/centred_place.h"
#include "tests/support/layout_values.h"

namespace vorbix::testing {
namespace {

TEST_F(MainWindowTest, CentredOnTheWholeDesktopOfTwoScreens) {
  // two_screens.json: 1024 x 768 (primary) at 0,0 and 1280 x 1024 at 1024,0.
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  ASSERT_EQ(QGuiApplication::primaryScreen()->virtualSize(), QSize(2304, 1024));

  WithWindow([] {});
  const QMainWindow& window = *gui::qt::WindowOf(*Form1);
  const int width = layout::tform1::kClientSize.width;
  EXPECT_EQ(window.pos(), QPoint((2304 - width) / 2, (1024 - window.height()) / 2));
  EXPECT_EQ(Form1->Bounds().left, (2304 - width) / 2);
  EXPECT_GT(window.geometry().right(), 1024) << "reaches into the second screen";
  EXPECT_TRUE(Form1->Visible());
}

}  // namespace
}  // namespace vorbix::testing
