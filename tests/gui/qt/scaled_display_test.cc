// The main window on a display scaled by 1.5 (QT_SCALE_FACTOR): Qt turns
// layout pixels into device pixels itself, so everything the backend places
// and sizes must stay in layout pixels there: the window's size from the
// layout's client size and menu bar, each control's place and size, and the
// centred place on the (scaled) desktop.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPoint>
#include <QWindow>

#include "gui/qt/native.h"
#include "tests/app/main_window_fixture.h"
#include "tests/gui/qt/centred_place.h"
#include "tests/support/layout_values.h"

namespace vorbix::testing {
namespace {

TEST_F(MainWindowTest, PlacesAndSizesStayInLayoutPixels) {
  ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
  WithWindow([] {
    const QMainWindow& window = *gui::qt::WindowOf(*Form1);
    ASSERT_NE(window.windowHandle(), nullptr);
    ASSERT_DOUBLE_EQ(window.windowHandle()->devicePixelRatio(), 1.5) << "the display is scaled";
    EXPECT_EQ(Form1->ClientSize(), layout::tform1::kClientSize);
    EXPECT_EQ(Form1->Bounds().width, layout::tform1::kClientSize.width);
    EXPECT_EQ(Form1->Edit1->Bounds(), layout::tform1::kEdit1);
    EXPECT_EQ(Form1->Memo1->Bounds(), layout::tform1::kMemo1);
    // The offscreen screen's 800 x 800 device pixels are 533 x 533 layout
    // pixels at 1.5.
    EXPECT_EQ(window.pos(), QPoint((533 - 406) / 2, (533 - window.height()) / 2));
  });
}

}  // namespace
}  // namespace vorbix::testing
