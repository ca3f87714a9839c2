// The two windows as they were designed, written out here once more: the
// other tests take every value from the .ui files, so a wrong edit of a .ui
// would pass them all. This table holds each value that a user sees; a
// change to a .ui must change it too.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string_view>

#include "tests/support/layout_values.h"

namespace vorbix::gui {

// A place and size as a failure shows it.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.left << "," << rect.top << " " << rect.width << "x" << rect.height;
}

}  // namespace vorbix::gui

namespace vorbix::testing::layout {
namespace {

// Puts a bare size at 0,0 so that sizes fit the same table as places: 406 by 249 becomes {0, 0,
// 406, 249}, which PrintTo shows as "0,0 406x249".
gui::Rect Sized(gui::Size size) { return {0, 0, size.width, size.height}; }

// A designed value, written out, and the value read from the .ui.
template <typename T>
struct Row {
  const char* what;
  // Must stay a literal typed by hand. A constant from layout_values.h here would compare the .ui
  // with itself, and a wrong edit would pass.
  T designed;
  T read;
};

// T has to be named at the call, because nested braces give the compiler nothing to deduce it
// from. It needs an == and a form that a failure can print.
template <typename T>
void ExpectDesigned(std::initializer_list<Row<T>> rows) {
  for (const Row<T>& row : rows) {
    // Every row is checked by the one EXPECT_EQ below, so this label is what tells which value was
    // wrong. EXPECT rather than ASSERT lets the rows after a wrong one be checked too.
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.read, row.designed);
  }
}

// The main window's numbers depend on one another: 19 of menu bar and 249 of client area make the
// designed height of 268. The About window has no menu bar, so its height is 196 in both rows. A
// change to one of these usually means changing its partner.
TEST(DesignedValuesTest, PlacesAndSizes) {
  ExpectDesigned<gui::Rect>({
      {"main window, as designed", {857, 379, 406, 268}, tform1::kFormGeometry},
      {"main window's client area", {0, 0, 406, 249}, Sized(tform1::kClientSize)},
      {"Word label", {8, 11, 31, 14}, tform1::kLabel1},
      {"word box", {56, 5, 348, 21}, tform1::kEdit1},
      {"result area", {0, 32, 406, 216}, tform1::kMemo1},
      {"menu bar", {0, 0, 406, 19}, tform1::kMainMenu1},
      {"About window, as designed", {277, 186, 342, 196}, tformabout::kFormGeometry},
      {"About window's client area", {0, 0, 342, 196}, Sized(tformabout::kClientSize)},
      {"OK button", {264, 161, 75, 30}, tformabout::kBitBtn1},
      {"About picture", {8, 8, 202, 183}, tformabout::kImage1},
      {"About picture's own size", {0, 0, 200, 179}, Sized(tformabout::kImage1PictureSize)},
      {"About text", {224, 8, 109, 66}, tformabout::kLabel1},
  });
}

// Compared as string_view, so by content; plain char pointers would be compared by address.
// Settings such as the border or the wrapping are held as the names written here, not as enum
// values.
TEST(DesignedValuesTest, Texts) {
  ExpectDesigned<std::string_view>({
      {"main window's caption", "Vorbix Dictionary for English-Turkish", tform1::kCaption},
      {"main window's border", "sizeToolWin", tform1::kBorderStyle},
      {"main window's place", "desktopCenter", tform1::kPosition},
      {"Word label", "Word", tform1::kLabel1Text},
      {"Word label names", "Edit1", tform1::kLabel1Buddy},
      {"result area's name", "Result", tform1::kMemo1AccessibleName},
      {"result area's description", "The Turkish entry of the word",
       tform1::kMemo1AccessibleDescription},
      {"result area's wrapping", "QPlainTextEdit::WidgetWidth", tform1::kMemo1LineWrapMode},
      {"result area's vertical scroll bar", "Qt::ScrollBarAlwaysOff",
       tform1::kMemo1VerticalScrollBarPolicy},
      {"result area's horizontal scroll bar", "Qt::ScrollBarAlwaysOff",
       tform1::kMemo1HorizontalScrollBarPolicy},
      {"first menu", "File", tform1::kMenuItem1Text},
      {"second menu", "Help", tform1::kMenuItem2Text},
      {"File's command", "Exit", tform1::kMenuItem3Text},
      {"Help's command", "About", tform1::kMenuItem4Text},
      {"About window's caption", "About", tformabout::kCaption},
      {"About window's border", "sizeToolWin", tformabout::kBorderStyle},
      {"About window's place", "desktopCenter", tformabout::kPosition},
      {"OK button", "&OK", tformabout::kBitBtn1Text},
      {"OK button's kind", "ok", tformabout::kBitBtn1Kind},
      {"OK button's name", "OK", tformabout::kBitBtn1AccessibleName},
      {"About picture", ":/about.png", tformabout::kImage1Picture},
      {"About picture's name", "Vorbix Dictionary: an open book with EN and TR on its pages",
       tformabout::kImage1AccessibleName},
      {"About text", "Vorbix Dictionary\n\nThe Vorbix team\n\nvx.example.org",
       tformabout::kLabel1Text},
  });
}

// Flags share the table with numbers by turning into int, so a wrong flag is shown as 1 or 0. The
// longest word, 2147483647, is the largest 32-bit int; one more would not compile inside these
// braces.
TEST(DesignedValuesTest, NumbersAndFlags) {
  ExpectDesigned<int>({
      {"word box's longest word", 2147483647, tform1::kEdit1MaxLength},
      {"Tab leaves the result area", true, tform1::kMemo1TabChangesFocus},
      {"OK is the default button", true, tformabout::kBitBtn1Default},
      {"OK's result", 1, tformabout::kBitBtn1ModalResult},
      {"About picture scaled", false, tformabout::kImage1ScaledContents},
      {"About text wraps", false, tformabout::kLabel1WordWrap},
  });
}

}  // namespace
}  // namespace vorbix::testing::layout
