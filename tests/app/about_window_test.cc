// The About window's layout: its values, its picture, and how it stays as it
// is when the window is resized.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include "app/about.h"
#include "gui/desktop_position.h"
#include "tests/app/about_window_fixture.h"

namespace vorbix::testing {
namespace {

// Opens the About window through the main window's menu and checks it while it is shown, first its
// designed values and then their stability under resizing. The checks run in the callback given to
// ChooseAbout, which ends by clicking BitBtn1 to close the window. The helper here loads the
// embedded picture as RGB32, the format the grabbed pixels are also converted to, because QImage
// equality takes the pixel format into account.
QImage AboutPicture() { return QImage(":/about.png").convertToFormat(QImage::Format_RGB32); }

TEST_F(AboutWindowTest, LayoutValues) {
  ChooseAbout([](Tformabout& about) {
    EXPECT_EQ(about.objectName(), "formabout");
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(342, 196)) << "no menu bar: the client area is the window";
    EXPECT_EQ(about.centralWidget()->size(), QSize(342, 196));
    EXPECT_EQ(about.pos(), gui::DesktopCentredPosition(about.size()));
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The type is a masked field, not a single flag: Qt::Dialog contains the Qt::Window bit, so a
    // plain flag test would also accept a dialog.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowStaysOnTopHint);

    struct Control {
      QWidget* widget;
      const char* name;
      QRect geometry;
    };
    // The first two rectangles are fixed, but the label's size follows its font, so it is compared
    // with its own size hint and only its position is fixed.
    const Control controls[] = {
        {about.BitBtn1, "BitBtn1", {264, 161, 75, 30}},
        {about.Image1, "Image1", {8, 8, 202, 183}},
        {about.Label1, "Label1", {QPoint(224, 8), about.Label1->sizeHint()}},
    };
    for (const Control& c : controls) {
      EXPECT_EQ(c.widget->objectName(), c.name);
      EXPECT_EQ(c.widget->geometry(), c.geometry) << c.name;
      EXPECT_EQ(c.widget->parentWidget(), about.centralWidget()) << c.name;
    }

    // OK: the default button with its accelerator and the stock icon, and
    // the only control that takes the focus.
    EXPECT_EQ(about.BitBtn1->text(), "&OK");
    EXPECT_TRUE(about.BitBtn1->isDefault());
    ASSERT_FALSE(about.BitBtn1->icon().isNull());
    // QIcon has no equality operator, so both icons are rendered at 16 pixels and their images
    // compared.
    EXPECT_EQ(about.BitBtn1->icon().pixmap(16).toImage(),
              about.style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
    EXPECT_EQ(QApplication::focusWidget(), about.BitBtn1);
    for (const QWidget* widget : about.findChildren<QWidget*>()) {
      if (widget != about.BitBtn1) {
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << qPrintable(widget->objectName());
      }
    }

    // The picture at its pixel size, from the control's top-left corner.
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(200, 179));
    EXPECT_EQ(about.Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(about.Image1->hasScaledContents());
    // Grabbing renders the control itself, so this checks what is painted, not just the stored
    // pixmap. The control is 202 by 183 and the picture 200 by 179, so the crop leaves out the 2
    // spare columns and 4 spare rows.
    const QImage drawn = about.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn.copy(0, 0, 200, 179), AboutPicture());

    // The text: bold, plain, never wrapped, on the window's background.
    const QStringList lines = about.Label1->text().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Vorbix Dictionary");
    EXPECT_EQ(lines[1], "");
    EXPECT_FALSE(lines[2].trimmed().isEmpty()) << "the credit line";
    EXPECT_EQ(lines[3], "");
    EXPECT_TRUE(lines[4].endsWith(".example.org")) << qPrintable(lines[4]);
    EXPECT_TRUE(about.Label1->font().bold());
    EXPECT_FALSE(about.Label1->wordWrap());
    EXPECT_EQ(about.Label1->textFormat(), Qt::PlainText);
    EXPECT_EQ(about.Label1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(about.Label1->autoFillBackground()) << "transparent";

    about.BitBtn1->click();
  });
}

TEST_F(AboutWindowTest, NothingMovesOrGrowsWhenTheWindowIsResized) {
  ChooseAbout([](Tformabout& about) {
    const QRect label = about.Label1->geometry();
    // Larger, smaller, then the designed size again. At 120 by 60 the button, which starts at
    // (264, 161), lies wholly outside the window and must still keep its place.
    for (const QSize size : {QSize(900, 700), QSize(120, 60), QSize(342, 196)}) {
      about.resize(size);
      // Lets pending resize and layout events run, so that a control that moves late is caught by
      // the checks below.
      QCoreApplication::processEvents();
      EXPECT_EQ(about.BitBtn1->geometry(), QRect(264, 161, 75, 30));
      EXPECT_EQ(about.Image1->geometry(), QRect(8, 8, 202, 183));
      EXPECT_EQ(about.Image1->pixmap().size(), QSize(200, 179));
      EXPECT_EQ(about.Label1->geometry(), label);
    }
    about.BitBtn1->click();
  });
}

}  // namespace
}  // namespace vorbix::testing
