// The main window on a display scaled by 1.5 (QT_SCALE_FACTOR): Qt scales
// the layout's sizes itself, so the window and its controls take half as
// many device pixels again as they have layout pixels.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSizeF>
#include <QWindow>

#include "gui/qt/native.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/layout_values.h"

namespace vorbix::testing {
namespace {

TEST_F(MainWindowTest, DevicePixelsFollowTheScaleFactor) {
  ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
  WithWindow([] {
    const QMainWindow& window = *gui::qt::WindowOf(*Form1);
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_DOUBLE_EQ(window.windowHandle()->devicePixelRatio(), 1.5);
    // Layout pixels stay the layout's.
    const gui::Size client = layout::tform1::kClientSize;
    EXPECT_EQ(Form1->ClientSize(), client);
    EXPECT_EQ(window.width() * window.devicePixelRatio(), client.width * 1.5);
    // What the result area paints: its layout size in layout pixels, half
    // as many again on the screen.
    const gui::Rect memo = layout::tform1::kMemo1;
    const QPixmap painted = gui::qt::WidgetOf<QPlainTextEdit>(*Form1->Memo1)->grab();
    EXPECT_EQ(painted.size(), (QSizeF(memo.width, memo.height) * 1.5).toSize());
  });
}

}  // namespace
}  // namespace vorbix::testing
