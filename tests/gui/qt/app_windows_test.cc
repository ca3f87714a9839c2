// The program's windows as Qt shows them: pixel geometry, frames, fonts,
// focus, scroll bars, the keyboard and clipboard of Qt's own controls, the
// main window while the About window is modal, and what Qt's accessibility
// interface tells a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gui/qt/native.h"
#include "tests/app/about_window_fixture.h"
#include "tests/app/main_window_fixture.h"
#include "tests/gui/qt/centred_place.h"
#include "tests/support/layout_values.h"

namespace vorbix::testing {
namespace {

using gui::qt::WidgetOf;
using gui::qt::WindowOf;

namespace main_values = layout::tform1;
namespace about_values = layout::tformabout;

// Turns the layout's values into Qt's types so that they can be compared directly. QRect's
// constructor takes left, top, width and height, so no right or bottom edge has to be worked out.
QRect Q(gui::Rect rect) { return {rect.left, rect.top, rect.width, rect.height}; }
QSize Q(gui::Size size) { return {size.width, size.height}; }
QPoint TopLeft(gui::Rect rect) { return {rect.left, rect.top}; }
QString Q(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character. The bytes
  // are read as UTF-8, which the Turkish texts need.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMainWindow& Window(const gui::Form& form) { return *WindowOf(form); }
// This and the helpers below look the control up through Form1 on each call, so they may only be
// used while the main window exists.
QLineEdit& WordBox() { return *WidgetOf<QLineEdit>(*Form1->Edit1); }
QPlainTextEdit& ResultArea() { return *WidgetOf<QPlainTextEdit>(*Form1->Memo1); }
QLabel& WordLabel() { return *WidgetOf<QLabel>(*Form1->Label1); }
QMenuBar& MenuBar() { return *WidgetOf<QMenuBar>(*Form1->MainMenu1); }

// Shows the main window and gives it the focus without running the
// program's message loop.
void ShowMainWindow() {
  Window(*Form1).show();
  Window(*Form1).activateWindow();
  // Keyboard and focus checks need an active window, and activation can arrive later than the call
  // that asks for it. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window(*Form1)));
}

// What Qt tells screen readers of `object`.
const QAccessibleInterface& Heard(QObject& object) {
  const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&object);
  // A reference cannot stand for a missing interface, so this throws. AccessibleText below returns
  // a marker string instead, which then shows up in the failed comparison.
  if (heard == nullptr) throw std::runtime_error("Qt gives screen readers nothing");
  return *heard;
}

std::string AccessibleText(QObject& object, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
  if (accessible == nullptr) return "(no accessible interface)";
  return accessible->text(text).toStdString();
}

using MainWindowQtTest = MainWindowTest;

TEST_F(MainWindowQtTest, IsPlacedOnTheOffscreenDesktopByThePositionRule) {
  WithWindow([] {
    // 406 wide: (800 - 406) / 2 from the left.
    ASSERT_EQ(main_values::kClientSize.width, 406);
    // 197 is (800 - 406) / 2. The top is worked out from the real height, because the menu bar
    // adds to it and its height depends on the style and font.
    EXPECT_EQ(Window(*Form1).pos(), QPoint(197, CentredTop(Window(*Form1).height())));
  });
}

TEST_F(MainWindowQtTest, LayoutValues) {
  ShowMainWindow();
  QMainWindow& window = Window(*Form1);
  struct Control {
    QWidget* widget;
    const char* name;
    QRect geometry;
  };
  const Control controls[] = {
      {&WordBox(), "Edit1", Q(main_values::kEdit1)},
      {&ResultArea(), "Memo1", Q(main_values::kMemo1)},
  };
  for (const Control& c : controls) {
    EXPECT_EQ(c.widget->objectName(), c.name);
    EXPECT_EQ(c.widget->geometry(), c.geometry) << c.name;
    // A widget's geometry is relative to its parent. The layout's coordinates therefore hold only
    // while the controls sit in the central widget, below the menu bar, and not directly in the
    // window.
    EXPECT_EQ(c.widget->parentWidget(), window.centralWidget()) << c.name;
  }
  EXPECT_EQ(window.objectName(), "Form1");
  EXPECT_EQ(window.width(), main_values::kClientSize.width);
  EXPECT_EQ(window.centralWidget()->size(), Q(main_values::kClientSize));
  // The menu bar takes its room from the window, not from the client area, so the window is taller
  // than the layout's client size by exactly the bar's height.
  EXPECT_EQ(window.height(), main_values::kClientSize.height + MenuBar().height());
  EXPECT_EQ(window.menuBar(), &MenuBar());

  EXPECT_EQ(WordLabel().text(), Q(main_values::kLabel1Text));
  // Only the corner comes from the layout. The size follows from the text and the font, so it is
  // checked against the size hint.
  EXPECT_EQ(WordLabel().pos(), TopLeft(main_values::kLabel1));
  EXPECT_EQ(WordLabel().size(), WordLabel().sizeHint()) << "sizes itself to its text";
  EXPECT_TRUE(WordLabel().font().bold());
  EXPECT_EQ(WordLabel().textFormat(), Qt::PlainText);
  EXPECT_EQ(WordLabel().focusPolicy(), Qt::NoFocus);

  // Menus: captions without mnemonics, items without shortcuts.
  struct Menu {
    gui::MenuItem* menu;
    std::string_view title;
    gui::MenuItem* item;
    std::string_view item_text;
  };
  const Menu menus[] = {
      {Form1->MenuItem1, main_values::kMenuItem1Text, Form1->MenuItem3,
       main_values::kMenuItem3Text},
      {Form1->MenuItem2, main_values::kMenuItem2Text, Form1->MenuItem4,
       main_values::kMenuItem4Text},
  };
  QList<QAction*> bar;
  for (const Menu& m : menus) {
    QMenu& menu = *WidgetOf<QMenu>(*m.menu);
    QAction& item = *WidgetOf<QAction>(*m.item);
    // Collected in the order of the table, so the comparison after the loop checks the order of
    // the menus and also that the bar holds no others.
    bar << menu.menuAction();
    EXPECT_EQ(m.menu->Caption(), m.title);
    // Comparing whole lists also rules out a second item or a separator in the menu.
    EXPECT_EQ(menu.actions(), QList<QAction*>{&item}) << m.title;
    EXPECT_EQ(m.item->Caption(), m.item_text);
    EXPECT_TRUE(item.shortcuts().isEmpty()) << m.item_text;
  }
  EXPECT_EQ(MenuBar().actions(), bar);

  // Frame: a close box, no minimise or maximise box.
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // The mask strips the hints and leaves the window type. Equality is needed here, because
  // Qt::Dialog and Qt::Tool contain the Qt::Window bit and a plain bit test would accept them as
  // well.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << "a tool window loses its taskbar entry";

  // Tab order: the word box, then the result area, and round again.
  EXPECT_EQ(WordBox().nextInFocusChain(), &ResultArea());
  EXPECT_FALSE(WordBox().isReadOnly());
  EXPECT_FALSE(ResultArea().isReadOnly());
  EXPECT_TRUE(ResultArea().tabChangesFocus());
  EXPECT_EQ(ResultArea().lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(ResultArea().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(ResultArea().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MainWindowQtTest, ControlsKeepTheirPlaceWhenTheWindowIsResized) {
  ShowMainWindow();
  const QSize as_shown = Window(*Form1).size();
  // Larger, then smaller than the layout, then back to the first size, so that a shift in either
  // direction or one left behind by the round trip is noticed.
  for (const QSize size : {QSize(900, 700), QSize(150, 90), as_shown}) {
    Window(*Form1).resize(size);
    // Resize and layout events have to be handled before the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(WordLabel().pos(), TopLeft(main_values::kLabel1));
    EXPECT_EQ(WordBox().geometry(), Q(main_values::kEdit1));
    EXPECT_EQ(ResultArea().geometry(), Q(main_values::kMemo1));
  }
  // More text than the result area can show: still no scroll bar.
  ResultArea().setPlainText(QString("a long line that wraps ").repeated(200));
  // The text is one line of 23 * 200 = 4600 characters. Wrapping and scroll bar updates must be
  // done before visibility means anything.
  QCoreApplication::processEvents();
  EXPECT_FALSE(ResultArea().verticalScrollBar()->isVisible());
  EXPECT_FALSE(ResultArea().horizontalScrollBar()->isVisible());
}

TEST_F(MainWindowQtTest, TabEnterAndLengthBehaveAsInAPlainForm) {
  ShowMainWindow();
  WordBox().setFocus();
  QTest::keyClick(&WordBox(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &ResultArea());
  // Enter in the result area is a new line; Tab leaves it.
  QTest::keyClicks(&ResultArea(), "one");
  QTest::keyClick(&ResultArea(), Qt::Key_Return);
  QTest::keyClicks(&ResultArea(), "two");
  // Read before the next Tab, so the text shows that Return added a line break while the focus
  // stayed in the result area.
  EXPECT_EQ(ResultArea().toPlainText(), "one\ntwo");
  QTest::keyClick(&ResultArea(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &WordBox()) << "the label never takes the focus";

  // No length limit in the word box.
  const QString long_text(100000, u'z');
  // QLineEdit holds 32767 characters by default. With 100000, a box left at that default would cut
  // the text and the comparison would not hold.
  WordBox().setText(long_text);
  EXPECT_EQ(WordBox().text(), long_text);
}

TEST_F(MainWindowQtTest, DeletingPastingAndCuttingEachRunALookup) {
  ShowMainWindow();
  // The lookups run as the text changes: "app" gives elma, one Backspace leaves "ap" and gives
  // kayısı, the cut leaves nothing, and pasting "appl" gives elma again. Neighbouring steps expect
  // different results, so a step without a lookup would still show the previous one.
  QTest::keyClicks(&WordBox(), "app");
  ASSERT_EQ(Result(), "elma");

  QTest::keyClick(&WordBox(), Qt::Key_Backspace);
  EXPECT_EQ(Result(), "kayısı");

  WordBox().selectAll();
  // cut() acts on the selection only, hence the selectAll() before it. It also puts the old text
  // on the clipboard, which is replaced below before pasting.
  WordBox().cut();
  EXPECT_EQ(WordBox().text(), "");
  EXPECT_EQ(Result(), "") << "an empty word box matches nothing";
  // An empty document still has one block, so 1 means that no blank lines are left over.
  EXPECT_EQ(ResultArea().document()->blockCount(), 1);

  QApplication::clipboard()->setText("appl");
  WordBox().paste();
  EXPECT_EQ(Result(), "elma");
}

TEST_F(MainWindowQtTest, TheNextLookupReplacesWhatWasTypedIntoTheResultArea) {
  ShowMainWindow();
  QTest::keyClicks(&WordBox(), "a");
  // Typed where the caret is after a lookup: at the start.
  QTest::keyClicks(&ResultArea(), "more and ");
  ASSERT_EQ(Result(), "more and abaküs");
  // The word box now holds "ab", which gives abaküs just as "a" did. The result must be written
  // again even when the entry is the same, or "more and " would stay in front of it.
  QTest::keyClicks(&WordBox(), "b");
  EXPECT_EQ(Result(), "abaküs");
}

// An entry longer than the result area is shown from its first words, also
// after a shorter or a longer one, and whatever was scrolled before.
TEST_F(MainWindowQtTest, ALongEntryIsShownFromItsStart) {
  std::string long_entry = "1. baş";
  // Builds a single line, "1. baş; 2. anlam; ..." up to sense 400, so that it has to wrap over far
  // more rows than the result area shows.
  for (int sense = 2; sense <= 400; ++sense) long_entry += "; " + std::to_string(sense) + ". anlam";
  folder_.Write("share/english", "long\nlonger\nshort\n");
  // The two files match line by line: "long" has the long entry, "longer" the same entry with "
  // son" added, and "short" has kısa.
  folder_.Write("share/turkish", long_entry + "\n" + long_entry + " son\nkısa\n");
  ShowMainWindow();
  QScrollBar* const scroll = ResultArea().verticalScrollBar();
  // The order gives a longer entry after a long one, a short one after a longer one, and a long
  // one after a short one.
  for (const char* typed : {"long", "longer", "short", "long"}) {
    Form1->Edit1->SetText(typed);
    // An empty result area also has its scroll value at 0, so without this check a lookup that
    // found nothing would pass.
    ASSERT_FALSE(Result().empty()) << typed;
    EXPECT_EQ(scroll->value(), 0) << typed;
    // Scrolled down by the user before the next lookup.
    scroll->setValue(scroll->maximum());
  }
  // The last word is "long", so the range still belongs to an entry that overflows. Had "short"
  // come last, the maximum could be 0.
  EXPECT_GT(scroll->maximum(), 0) << "the entry must not fit, or nothing was shown";
}

TEST_F(MainWindowQtTest, ScreenReadersHearTheWordBoxAndTheResultArea) {
  ShowMainWindow();
  // The word box is named by its label, whose buddy it is.
  EXPECT_EQ(WordLabel().buddy(), &WordBox());
  EXPECT_EQ(AccessibleText(WordBox(), QAccessible::Name), Form1->Label1->Caption());
  // The line above ties the name to the label's caption at run time, this one to the layout's
  // text, so both have to agree.
  EXPECT_EQ(AccessibleText(WordBox(), QAccessible::Name), main_values::kLabel1Text);
  EXPECT_EQ(AccessibleText(ResultArea(), QAccessible::Name), main_values::kMemo1AccessibleName);
  EXPECT_EQ(AccessibleText(ResultArea(), QAccessible::Description),
            main_values::kMemo1AccessibleDescription);
  // The main window is an ordinary window, which blocks nothing.
  const QAccessibleInterface& window = Heard(Window(*Form1));
  EXPECT_EQ(window.role(), QAccessible::Window);
  EXPECT_FALSE(window.state().modal);
}

using AboutWindowQtTest = AboutWindowTest;

// The picture and the grabbed widget are brought to the same format, because QImage's comparison
// looks at the format as well as the pixels.
QImage AboutPicture() { return QImage(":/about.png").convertToFormat(QImage::Format_RGB32); }

TEST_F(AboutWindowQtTest, LayoutValues) {
  WithWindow([] {
    // The callback runs while the About window is modal, so the checks on focus, modality and the
    // default button see it as the user does.
    ChooseAbout([](Tformabout& about) {
      QMainWindow& window = Window(about);
      QPushButton& ok = *WidgetOf<QPushButton>(*about.BitBtn1);
      QLabel& image = *WidgetOf<QLabel>(*about.Image1);
      QLabel& label = *WidgetOf<QLabel>(*about.Label1);
      EXPECT_EQ(window.objectName(), "formabout");
      EXPECT_EQ(window.windowTitle(), Q(about_values::kCaption));
      EXPECT_EQ(window.size(), Q(about_values::kClientSize))
          << "no menu bar: the client area is the window";
      EXPECT_EQ(window.pos(), kAboutCentred);
      const Qt::WindowFlags flags = window.windowFlags();
      EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
      EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
      EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
      EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
      EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);

      // The corner is the layout's; the size is the label's own hint, as it depends on the font.
      EXPECT_EQ(label.geometry(), QRect(TopLeft(about_values::kLabel1), label.sizeHint()));
      for (QWidget* widget : {static_cast<QWidget*>(&ok), static_cast<QWidget*>(&image),
                              static_cast<QWidget*>(&label)}) {
        EXPECT_EQ(widget->parentWidget(), window.centralWidget());
      }

      // OK: the stock icon, and the only control that takes the focus.
      ASSERT_FALSE(ok.icon().isNull());
      // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and compared as
      // images.
      EXPECT_EQ(ok.icon().pixmap(16).toImage(),
                window.style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
      EXPECT_EQ(QApplication::focusWidget(), &ok);
      // findChildren goes through the whole tree, so the central widget is covered as well as the
      // controls on it.
      for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget != &ok) {
          EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << qPrintable(widget->objectName());
        }
      }

      // The picture at its pixel size, from the control's top-left corner.
      EXPECT_EQ(image.alignment(), Qt::AlignLeft | Qt::AlignTop);
      EXPECT_FALSE(image.hasScaledContents());
      const QImage drawn = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
      // Only the area of the picture is cut out of the grab. Pixels that match from (0, 0) show
      // that it is neither scaled nor centred.
      EXPECT_EQ(drawn.copy(QRect(QPoint(0, 0), Q(about_values::kImage1PictureSize))),
                AboutPicture());

      // The text: bold, plain, never wrapped, on the window's background.
      EXPECT_EQ(label.text(), Q(about_values::kLabel1Text));
      EXPECT_TRUE(label.font().bold());
      EXPECT_FALSE(label.wordWrap());
      EXPECT_EQ(label.textFormat(), Qt::PlainText);
      EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
      EXPECT_FALSE(label.autoFillBackground()) << "transparent";

      // What a screen reader says of the window, the button and the picture:
      // a modal dialog, and OK its default button.
      EXPECT_EQ(Heard(window).role(), QAccessible::Dialog);
      EXPECT_TRUE(Heard(window).state().modal);
      EXPECT_EQ(Heard(ok).role(), QAccessible::Button);
      EXPECT_TRUE(Heard(ok).state().defaultButton);
      EXPECT_EQ(AccessibleText(ok, QAccessible::Name), about_values::kBitBtn1AccessibleName);
      EXPECT_EQ(AccessibleText(image, QAccessible::Name), about_values::kImage1AccessibleName);

      // Ends the modal run from inside. The callbacks have to close the window themselves, since
      // the run lasts until then.
      about.BitBtn1->Click();
    });
  });
}

TEST_F(AboutWindowQtTest, NothingMovesOrGrowsWhenTheWindowIsResized) {
  WithWindow([] {
    ChooseAbout([](Tformabout& about) {
      QMainWindow& window = Window(about);
      // Taken before the first resize, because the label's size comes from its font and the layout
      // has no value for it.
      const QRect label = WidgetOf<QLabel>(*about.Label1)->geometry();
      for (const QSize size : {QSize(900, 700), QSize(120, 60), Q(about_values::kClientSize)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(about.BitBtn1->Bounds(), about_values::kBitBtn1);
        EXPECT_EQ(about.Image1->Bounds(), about_values::kImage1);
        EXPECT_EQ(about.Image1->PictureSize(), about_values::kImage1PictureSize);
        EXPECT_EQ(WidgetOf<QLabel>(*about.Label1)->geometry(), label);
      }
      about.BitBtn1->Click();
    });
  });
}

TEST_F(AboutWindowQtTest, ANewWindowOpensAsItsLayoutHasItAndAllGoWithTheApplication) {
  // A QPointer turns null when its object is destroyed, so the test can ask whether a window still
  // exists without touching freed memory.
  QPointer<QMainWindow> first, second;
  WithWindow([&] {
    ChooseAbout([&](Tformabout& about) {
      first = &Window(about);
      // Moves the first window away from its layout size and place. If the second opening used the
      // same window again, it would show 600 by 450 at (3, 4).
      first->resize(600, 450);
      first->move(3, 4);
      about.BitBtn1->Click();
    });
    ChooseAbout([&](Tformabout& about) {
      second = &Window(about);
      EXPECT_EQ(second->size(), Q(about_values::kClientSize));
      EXPECT_EQ(second->pos(), kAboutCentred);
      // Closed by Close() this time, where the first was ended by its button. Both windows must
      // outlive their modal run either way.
      about.Close();
    });
  });
  // Needed before first->size(), which would otherwise go through a null pointer.
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_EQ(first->size(), QSize(600, 450)) << "the first window is left as it was";
  // Both go with the application object, and only then.
  application_.reset();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

TEST_F(AboutWindowQtTest, TheMainWindowTakesNoInputWhileTheAboutWindowIsOpen) {
  // Comes first because windowHandle() gives null until the window has a native window behind it.
  ShowMainWindow();
  QWindow* main_window = Window(*Form1).windowHandle();
  QMainWindow& form = Window(*Form1);
  // The clicks are sent to the window, so each target is turned from the widget's own coordinates
  // into the window's.
  const QPoint word_box = WordBox().mapTo(&form, WordBox().rect().center());
  const QPoint result_area = ResultArea().mapTo(&form, ResultArea().rect().center());
  QMenu& help = *WidgetOf<QMenu>(*Form1->MenuItem2);
  const QPoint help_menu =
      MenuBar().mapTo(&form, MenuBar().actionGeometry(help.menuAction()).center());
  // Clicks into the result area, then into the word box, types "ap" there and
  // opens the Help menu, all as the window system would deliver it.
  const auto use_main_window = [&] {
    // Events go to the QWindow and not to a widget, so that they pass through Qt's own blocking by
    // a modal window, which is what the test is about. The click into the result area comes first,
    // so "ap" can reach the word box only if the second click moved the focus.
    QTest::mouseClick(main_window, Qt::LeftButton, Qt::NoModifier, result_area);
    QTest::mouseClick(main_window, Qt::LeftButton, Qt::NoModifier, word_box);
    QTest::keyClick(main_window, 'a');
    QTest::keyClick(main_window, 'p');
    QTest::mouseClick(main_window, Qt::LeftButton, Qt::NoModifier, help_menu);
    QCoreApplication::processEvents();
  };

  // With the focus here beforehand, letters that slipped past the modal window could land in
  // either control, and both are checked to be empty.
  ResultArea().setFocus();
  ChooseAbout([&](Tformabout& about) {
    use_main_window();
    EXPECT_EQ(WordBox().text(), "");
    EXPECT_EQ(ResultArea().toPlainText(), "");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the Help menu opened";
    EXPECT_EQ(QApplication::activeModalWidget(), &Window(about));
    EXPECT_TRUE(about.Visible());
    about.BitBtn1->Click();
  });

  // Afterwards the same input reaches the main window.
  ShowMainWindow();
  // The same clicks and keys now have to work. This shows that the positions are right and that
  // the empty boxes above mean blocked input, not missed targets.
  use_main_window();
  EXPECT_EQ(WordBox().text(), "ap");
  EXPECT_EQ(ResultArea().toPlainText(), "kayısı");
  QWidget* menu = QApplication::activePopupWidget();
  EXPECT_EQ(menu, &help);
  // The menu is a popup that would go on taking input after the test. The null check is needed
  // because EXPECT_EQ does not stop the test.
  if (menu != nullptr) menu->close();
}

}  // namespace
}  // namespace vorbix::testing
