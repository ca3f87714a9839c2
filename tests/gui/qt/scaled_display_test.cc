// The main window on a display scaled by 1.5 (QT_SCALE_FACTOR): Qt scales
// the layout's sizes itself, so the window and its controls take half as
// many device pixels again as they have layout pixels.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWindow>

#include "gui/qt/native.h"
#include "tests/app/main_window_fixture.h"

namespace vorbix::testing {
namespace {

TEST_F(MainWindowTest, DevicePixelsFollowTheScaleFactor) {
  ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
  WithWindow([] {
    const QMainWindow& window = *gui::qt::WindowOf(*Form1);
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_DOUBLE_EQ(window.windowHandle()->devicePixelRatio(), 1.5);
    // Layout pixels stay the layout's.
    EXPECT_EQ(Form1->ClientSize(), (gui::Size{406, 249}));
    EXPECT_EQ(window.width() * window.devicePixelRatio(), 609.0);
    // What the result area paints: 406 x 216 layout pixels, 609 x 324 on
    // the screen.
    const QPixmap memo = Form1->Memo1->GetNative().As<QPlainTextEdit>()->grab();
    EXPECT_EQ(memo.size(), QSize(609, 324));
  });
}

}  // namespace
}  // namespace vorbix::testing
