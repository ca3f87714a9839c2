// The main window as its layout gives it: caption, client area, controls,
// the label's text and the menus' captions, once it is shown.
#include <gtest/gtest.h>

#include <string_view>

#include "app/main.h"
#include "gui/controls.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/layout_values.h"

namespace vorbix::testing {
namespace {

namespace values = layout::tform1;

TEST_F(MainWindowTest, LayoutValues) {
  WithWindow([] {
    EXPECT_EQ(Form1->Caption(), values::kCaption);
    EXPECT_EQ(Form1->ClientSize(), values::kClientSize) << "the menu bar lies outside it";
    EXPECT_EQ(Form1->Edit1->Bounds(), values::kEdit1);
    EXPECT_EQ(Form1->Memo1->Bounds(), values::kMemo1);
    // The label sizes itself to its text, from the layout's corner.
    const gui::Rect label = Form1->Label1->Bounds();
    EXPECT_EQ((gui::Point{label.left, label.top}),
              (gui::Point{values::kLabel1.left, values::kLabel1.top}));
    EXPECT_GT(label.width, 0);
    EXPECT_EQ(Form1->Label1->Caption(), values::kLabel1Text);

    struct Caption {
      const gui::MenuItem* item;
      std::string_view text;
    };
    const Caption captions[] = {
        {Form1->MenuItem1, values::kMenuItem1Text},
        {Form1->MenuItem2, values::kMenuItem2Text},
        {Form1->MenuItem3, values::kMenuItem3Text},
        {Form1->MenuItem4, values::kMenuItem4Text},
    };
    for (const Caption& c : captions) EXPECT_EQ(c.item->Caption(), c.text);
  });
}

}  // namespace
}  // namespace vorbix::testing
