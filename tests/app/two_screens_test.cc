// Start-up on a desktop of two screens side by side: the window is centred
// on the whole desktop and so straddles the border between them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "tests/app/main_window_fixture.h"
#include "tests/gui/modal_watch.h"

namespace vorbix::testing {
namespace {

TEST_F(MainWindowTest, CentredOnTheWholeDesktopOfTwoScreens) {
  // two_screens.json: 1024 x 768 (primary) at 0,0 and 1280 x 1024 at 1024,0.
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  ASSERT_EQ(QGuiApplication::primaryScreen()->virtualSize(), QSize(2304, 1024));

  QTimer::singleShot(0, Form1, [this] { application_.RequestTermination(); });
  LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_EQ(Form1->pos(), QPoint((2304 - 406) / 2, (1024 - Form1->height()) / 2));
  EXPECT_GT(Form1->geometry().right(), 1024) << "reaches into the second screen";
  EXPECT_TRUE(Form1->isVisible());
}

}  // namespace
}  // namespace vorbix::testing
