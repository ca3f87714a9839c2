// The main window at start-up: its layout values and the behaviour of its
// controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QKeySequence>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "gui/desktop_position.h"
#include "tests/app/main_window_fixture.h"
#include "tests/gui/modal_watch.h"

namespace vorbix::testing {
namespace {

// The checks run inside the message loop: a zero timer queues them, Run starts the loop that fires
// it, and RequestTermination after the last check lets Run return. Focus and activation arrive as
// events, so the focus could not be checked before the loop runs.
TEST_F(MainWindowTest, StartUpWithBothListsShowsAnEmptyWindowWithTheFocusInTheWordBox) {
  EXPECT_TRUE(EnglishFile.IsOpen());
  EXPECT_TRUE(TurkishFile.IsOpen());
  EXPECT_EQ(application_.MainForm(), Form1);
  EXPECT_EQ(application_.Title(), "app_test");

  // Tells a run of the checks from a loop that ended before them, which would otherwise pass
  // without having tested the window.
  bool checked = false;
  QTimer::singleShot(0, Form1, [&] {
    // Activation may need a few passes of the loop to arrive.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    checked = true;
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->windowTitle(), "Vorbix Dictionary for English-Turkish");
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
    EXPECT_EQ(Form1->Edit1->text(), "");
    EXPECT_EQ(Form1->Memo1->toPlainText(), "");
    // An empty document still has one block, so 1 is the blank state and a second block would mean
    // that a line was added.
    EXPECT_EQ(Form1->Memo1->document()->blockCount(), 1);
    EXPECT_EQ(Form1->pos(), gui::DesktopCentredPosition(Form1->size()));
    application_.RequestTermination();
  });
  LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_TRUE(checked);
  // The offscreen desktop is one screen of 800 x 800.
  EXPECT_EQ(Form1->pos(), QPoint((800 - 406) / 2, (800 - Form1->height()) / 2));
}

TEST_F(MainWindowTest, LayoutValues) {
  ShowWindow();
  struct Control {
    QWidget* widget;
    const char* name;
    QRect geometry;
  };
  // Positions are relative to the central widget, so they count from below the menu bar. The
  // result area ends at 32 + 216 = 248, inside the client height of 249, and the word box at 56 +
  // 348 = 404, inside the width of 406.
  const Control controls[] = {
      {Form1->Edit1, "Edit1", {56, 5, 348, 21}},
      {Form1->Memo1, "Memo1", {0, 32, 406, 216}},
  };
  for (const Control& c : controls) {
    EXPECT_EQ(c.widget->objectName(), c.name);
    EXPECT_EQ(c.widget->geometry(), c.geometry) << c.name;
    EXPECT_EQ(c.widget->parentWidget(), Form1->centralWidget()) << c.name;
  }
  EXPECT_EQ(Form1->objectName(), "Form1");
  EXPECT_EQ(Form1->windowTitle(), "Vorbix Dictionary for English-Turkish");
  EXPECT_EQ(Form1->width(), 406);
  EXPECT_EQ(Form1->centralWidget()->size(), QSize(406, 249));
  // The menu bar lies outside the client area and its height depends on style and font, so it is
  // read from the bar instead of being fixed here.
  EXPECT_EQ(Form1->height(), 249 + Form1->MainMenu1->height());
  EXPECT_EQ(Form1->menuBar(), Form1->MainMenu1);

  EXPECT_EQ(Form1->Label1->text(), "Word");
  EXPECT_EQ(Form1->Label1->pos(), QPoint(8, 11));
  EXPECT_EQ(Form1->Label1->size(), Form1->Label1->sizeHint()) << "sizes itself to its text";
  EXPECT_TRUE(Form1->Label1->font().bold());
  EXPECT_EQ(Form1->Label1->textFormat(), Qt::PlainText);
  EXPECT_EQ(Form1->Label1->focusPolicy(), Qt::NoFocus);

  // Menus: captions without mnemonics, items without shortcuts.
  struct Menu {
    QMenu* menu;
    const char* title;
    QAction* item;
    const char* item_text;
  };
  const Menu menus[] = {
      {Form1->MenuItem1, "File", Form1->MenuItem3, "Exit"},
      {Form1->MenuItem2, "Help", Form1->MenuItem4, "About"},
  };
  // Filled in the table's order and compared as a whole after the loop, so a missing, extra or
  // swapped menu fails.
  QList<QAction*> bar;
  for (const Menu& m : menus) {
    bar << m.menu->menuAction();
    EXPECT_EQ(m.menu->title(), m.title);
    EXPECT_EQ(m.menu->actions(), QList<QAction*>{m.item}) << m.title;
    EXPECT_EQ(m.item->text(), m.item_text);
    EXPECT_TRUE(m.item->shortcut().isEmpty()) << m.item_text;
    // An action can carry several key sequences and shortcut() gives just the first, so the full
    // list is checked too.
    EXPECT_TRUE(m.item->shortcuts().isEmpty()) << m.item_text;
  }
  EXPECT_EQ(Form1->MainMenu1->actions(), bar);

  // Frame: a close box, no minimise or maximise box.
  const Qt::WindowFlags flags = Form1->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // Window types overlap in their bits: Qt::Tool contains the bit of Qt::Window, so a plain flag
  // test would pass for both and the masked value has to be compared.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << "a tool window loses its taskbar entry";

  // Tab order: the word box, then the result area, and round again.
  EXPECT_EQ(Form1->Edit1->nextInFocusChain(), Form1->Memo1);
  EXPECT_FALSE(Form1->Edit1->isReadOnly());
  EXPECT_FALSE(Form1->Memo1->isReadOnly());
  // Without this setting QPlainTextEdit takes Tab as a character to insert, and the key could not
  // leave the area.
  EXPECT_TRUE(Form1->Memo1->tabChangesFocus());
  EXPECT_EQ(Form1->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(Form1->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(Form1->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MainWindowTest, ControlsKeepTheirPlaceWhenTheWindowIsResized) {
  ShowWindow();
  // One size is larger than the layout, one is narrower than the word box's 348 pixels, and one is
  // about the normal size. The controls must neither stretch nor move; a window that is too small
  // just cuts them off.
  for (const QSize size : {QSize(900, 700), QSize(150, 90), QSize(406, 268)}) {
    Form1->resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1->Label1->pos(), QPoint(8, 11));
    EXPECT_EQ(Form1->Edit1->geometry(), QRect(56, 5, 348, 21));
    EXPECT_EQ(Form1->Memo1->geometry(), QRect(0, 32, 406, 216));
  }
  // More text than the result area can show: still no scroll bar.
  Form1->Memo1->setPlainText(QString("a long line that wraps ").repeated(200));
  // The text is 23 x 200 = 4600 characters, which wrap to far more lines than a height of 216
  // pixels holds.
  QCoreApplication::processEvents();
  EXPECT_FALSE(Form1->Memo1->verticalScrollBar()->isVisible());
  EXPECT_FALSE(Form1->Memo1->horizontalScrollBar()->isVisible());
}

TEST_F(MainWindowTest, TabEnterAndLengthBehaveAsInAPlainForm) {
  ShowWindow();
  Form1->Edit1->setFocus();
  QTest::keyClick(Form1->Edit1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Form1->Memo1);
  // Enter in the result area is a new line; Tab leaves it.
  QTest::keyClicks(Form1->Memo1, "one");
  QTest::keyClick(Form1->Memo1, Qt::Key_Return);
  QTest::keyClicks(Form1->Memo1, "two");
  EXPECT_EQ(Form1->Memo1->toPlainText(), "one\ntwo");
  QTest::keyClick(Form1->Memo1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1) << "the label never takes the focus";

  // No length limit in the word box.
  const QString long_text(100000, u'z');
  // QLineEdit cuts text at 32767 characters by default, so 100000 come back whole only if the form
  // has raised that limit.
  Form1->Edit1->setText(long_text);
  EXPECT_EQ(Form1->Edit1->text(), long_text);
}

}  // namespace
}  // namespace vorbix::testing
