// The stored layouts that gui/win32/layout_gen.py makes of the program's
// .ui files, read back as the Win32 backend reads them: every value the
// windows need is there, and damaged data are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/win32/layout_data.h"
#include "tests/layouts/malformed_menus.h"
#include "tests/support/layout_values.h"

namespace vorbix::gui::win32 {
namespace {

namespace main_values = vorbix::testing::layout::tform1;
namespace about_values = vorbix::testing::layout::tformabout;

// Opened as binary because layouts and the picture hold arbitrary bytes, which text mode on
// Windows could change. A file that cannot be opened throws with its path, so a wrong directory is
// not mistaken for empty data.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stem serves twice: as the file's name and as the name ParseLayout is given for its errors.
Layout Stored(const std::string& stem) {
  return ParseLayout(stem, ReadFile(std::string(VORBIX_LAYOUTS_DIR) + "/" + stem + ".layout"));
}

// The result points into the layout's own list, so the layout must outlive it; do not pass a
// temporary. The first object of that name is taken, and a missing one throws, which ends the test
// there.
const LayoutObject& Object(const Layout& layout, const std::string& name) {
  for (const LayoutObject& object : layout.objects) {
    if (object.Name() == name) return object;
  }
  throw std::runtime_error("no object " + name);
}

// Keeps the stored order, so a comparison with the full list also catches an object that was
// added, dropped or moved.
std::vector<std::string> Names(const Layout& layout) {
  std::vector<std::string> names;
  for (const LayoutObject& object : layout.objects) names.push_back(object.Name());
  return names;
}

struct Geometry {
  std::string name;
  gui::Rect bounds;
};

// The four sides are stored as separate properties and checked one by one, so a failure shows
// which side is wrong and, through the trace, on which object.
void ExpectGeometry(const Layout& layout, const std::vector<Geometry>& expected) {
  for (const Geometry& g : expected) {
    SCOPED_TRACE(g.name);
    const LayoutObject& object = Object(layout, g.name);
    EXPECT_EQ(object.Number("left"), g.bounds.left);
    EXPECT_EQ(object.Number("top"), g.bounds.top);
    EXPECT_EQ(object.Number("width"), g.bounds.width);
    EXPECT_EQ(object.Number("height"), g.bounds.height);
  }
}

// The client size is stored apart from the form's width and height. For the main window
// clientHeight is 249 while height is 268, the menu bar's 19 more.
void ExpectClientSize(const LayoutObject& form, gui::Size size) {
  EXPECT_EQ(form.Number("clientWidth"), size.width);
  EXPECT_EQ(form.Number("clientHeight"), size.height);
}

TEST(StoredLayoutsTest, MainWindow) {
  const Layout layout = Stored("tform1");
  const LayoutObject& form = layout.Form();
  // An object's type, value and name are three different things: here "form", "TForm1" and
  // "Form1". For controls the value is the kind, such as "Edit" for Edit1.
  EXPECT_EQ(form.type, "form");
  EXPECT_EQ(form.value, "TForm1");
  EXPECT_EQ(form.Text("caption"), main_values::kCaption);
  ExpectClientSize(form, main_values::kClientSize);
  EXPECT_EQ(form.Text("borderStyle"), main_values::kBorderStyle);
  EXPECT_EQ(form.Text("position"), main_values::kPosition);
  EXPECT_EQ(Names(layout),
            (std::vector<std::string>{"Form1", "Label1", "Edit1", "Memo1", "MainMenu1", "MenuItem1",
                                      "MenuItem2", "MenuItem3", "MenuItem4"}));
  ExpectGeometry(layout, {{"Form1", main_values::kFormGeometry},
                          {"Label1", main_values::kLabel1},
                          {"Edit1", main_values::kEdit1},
                          {"Memo1", main_values::kMemo1}});

  const LayoutObject& label = Object(layout, "Label1");
  EXPECT_EQ(label.value, "Label");
  EXPECT_EQ(label.Text("caption"), main_values::kLabel1Text);
  EXPECT_TRUE(label.Flag("bold"));
  EXPECT_EQ(label.Text("focus"), "none");
  EXPECT_EQ(label.Text("buddy"), main_values::kLabel1Buddy)
      << "names the word box for screen readers";
  const LayoutObject& edit = Object(layout, "Edit1");
  EXPECT_EQ(edit.value, "Edit");
  // The tab order counts from 0: the word box comes first and the result area, with 1, follows it.
  EXPECT_EQ(edit.Number("tabOrder"), 0);
  EXPECT_EQ(edit.Number("maxLength"), main_values::kEdit1MaxLength);
  EXPECT_FALSE(edit.Find("text")) << "starts empty";
  const LayoutObject& memo = Object(layout, "Memo1");
  EXPECT_EQ(memo.value, "Memo");
  EXPECT_EQ(memo.Number("tabOrder"), 1);
  EXPECT_TRUE(memo.Flag("wordWrap"));
  EXPECT_EQ(memo.Flag("tabChangesFocus"), main_values::kMemo1TabChangesFocus);
  // Asks with true, the opposite of what is expected, so that false has to come from the stored
  // data and not from a fallback.
  EXPECT_FALSE(memo.Flag("verticalScrollBar", true));
  EXPECT_FALSE(memo.Flag("horizontalScrollBar", true));

  // Menus refer to their items by name, in two levels: MainMenu1 lists MenuItem1 (File), which
  // lists the command MenuItem3 (Exit). A renamed item must therefore change in the list that
  // holds it as well.
  EXPECT_EQ(Object(layout, "MainMenu1").List("items"),
            (std::vector<std::string>{"MenuItem1", "MenuItem2"}));
  EXPECT_EQ(Object(layout, "MenuItem1").Text("caption"), main_values::kMenuItem1Text);
  EXPECT_EQ(Object(layout, "MenuItem1").List("items"), std::vector<std::string>{"MenuItem3"});
  EXPECT_EQ(Object(layout, "MenuItem2").Text("caption"), main_values::kMenuItem2Text);
  EXPECT_EQ(Object(layout, "MenuItem2").List("items"), std::vector<std::string>{"MenuItem4"});
  EXPECT_EQ(Object(layout, "MenuItem3").type, "command");
  EXPECT_EQ(Object(layout, "MenuItem3").Text("caption"), main_values::kMenuItem3Text);
  EXPECT_EQ(Object(layout, "MenuItem4").Text("caption"), main_values::kMenuItem4Text);
}

TEST(StoredLayoutsTest, AboutWindowCarriesItsPicture) {
  const Layout layout = Stored("tformabout");
  const LayoutObject& form = layout.Form();
  EXPECT_EQ(form.value, "Tformabout");
  EXPECT_EQ(form.Text("caption"), about_values::kCaption);
  ExpectClientSize(form, about_values::kClientSize);
  EXPECT_EQ(form.Text("borderStyle"), about_values::kBorderStyle);
  EXPECT_EQ(form.Text("position"), about_values::kPosition);
  // The form's name, formabout, differs from its class, Tformabout, by more than a number at the
  // end, so neither can be worked out from the other as for Form1.
  EXPECT_EQ(Names(layout), (std::vector<std::string>{"formabout", "BitBtn1", "Image1", "Label1"}));
  ExpectGeometry(layout, {{"BitBtn1", about_values::kBitBtn1},
                          {"Image1", about_values::kImage1},
                          {"Label1", about_values::kLabel1}});

  const LayoutObject& button = Object(layout, "BitBtn1");
  EXPECT_EQ(button.value, "BitBtn");
  EXPECT_EQ(button.Text("caption"), about_values::kBitBtn1Text);
  EXPECT_EQ(button.Flag("default"), about_values::kBitBtn1Default);
  EXPECT_EQ(button.Text("kind"), about_values::kBitBtn1Kind);
  EXPECT_EQ(button.Number("modalResult"), about_values::kBitBtn1ModalResult);
  EXPECT_EQ(button.Number("tabOrder"), 0);
  EXPECT_EQ(button.Text("focus"), "tab");

  const LayoutObject& image = Object(layout, "Image1");
  EXPECT_EQ(image.value, "Image");
  EXPECT_EQ(image.Flag("stretch", true), about_values::kImage1ScaledContents);
  // The property holds the picture file's bytes, not the name ":/about.png" that the .ui gives.
  // Comparing two std::strings covers zero bytes and the length too.
  EXPECT_EQ(image.Text("picture"), ReadFile(VORBIX_ABOUT_PICTURE)) << "the About picture, whole";

  const LayoutObject& label = Object(layout, "Label1");
  EXPECT_TRUE(label.Flag("bold"));
  EXPECT_EQ(label.Flag("wordWrap", true), about_values::kLabel1WordWrap);
  // Five lines, two of them empty, so the line breaks are part of what is compared.
  EXPECT_EQ(label.Text("caption"), about_values::kLabel1Text) << "every line";
}

TEST(StoredLayoutsTest, ResourceScriptsNameTheLayoutsAfterTheirClassInCapitals) {
  // rfind with position 0 looks at the very start only: it gives 0 when the text begins so, and
  // npos otherwise. What follows the opening quote is left unchecked.
  EXPECT_EQ(ReadFile(std::string(VORBIX_LAYOUTS_DIR) + "/tform1.rc").rfind("TFORM1 RCDATA \"", 0),
            0u);
  EXPECT_EQ(
      ReadFile(std::string(VORBIX_LAYOUTS_DIR) + "/tformabout.rc").rfind("TFORMABOUT RCDATA \"", 0),
      0u);
}

TEST(StoredLayoutsTest, DamagedDataAreRefusedWithTheLayoutsName) {
  const std::string good = ReadFile(std::string(VORBIX_LAYOUTS_DIR) + "/tform1.layout");
  struct Case {
    const char* what;
    std::string data;
  };
  // The marker is 10 bytes long, so substr(10) keeps everything after it and only the marker
  // differs. The handmade cases contain zero bytes and need their length given, or the string
  // would end at the first one: 21 is the marker and 11 bytes, 27 the marker and 17. Change the
  // length together with the literal.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"no marker", "XXLAYOUT1\n" + good.substr(10)},
      {"cut short", good.substr(0, good.size() - 3)},
      {"a property before any object", std::string("VXLAYOUT1\n\x04\0name\x01\0\0\0x", 21)},
      {"no form", std::string("VXLAYOUT1\n\x07\0control\x04\0\0\0Edit", 27)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ParseLayout("TFORM1", c.data);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      // Only the start of the message is compared, since the reason after it depends on the
      // damage. An exception of another type is not caught here and fails the test.
      EXPECT_EQ(std::string(error.what()).rfind("Layout TFORM1 is damaged: ", 0), 0u)
          << error.what();
    }
  }
  // The undamaged data are read under the same name, which shows that the refusals above came from
  // the damage.
  const Layout layout = ParseLayout("TFORM1", good);
  // A copy, because the layout is const and a property is to be added.
  LayoutObject edit = Object(layout, "Edit1");
  // Begins with digits on purpose: a reader that stopped at the first letter would return 12
  // instead of refusing.
  edit.properties.emplace_back("width2", "12px");
  EXPECT_THROW(edit.Number("width2"), std::runtime_error) << "not a number";
}

// Menus that the windows cannot build, in layouts that did not come through
// the generator (which refuses them): the reader refuses them before anything
// is built, naming the menu and the item.
TEST(StoredLayoutsTest, MenusTheWindowsCannotBuildAreRefused) {
  for (const vorbix::testing::MalformedMenu& c : vorbix::testing::kMalformedMenus) {
    SCOPED_TRACE(c.stem);
    // Read outside the try, so that a missing file ends the test with its own path instead of
    // being compared with the expected refusal.
    const std::string data =
        ReadFile(std::string(VORBIX_UNCHECKED_LAYOUTS_DIR) + "/" + c.stem + ".layout");
    try {
      // The stem found the file; the resource is the name that the error has to give.
      ParseLayout(c.resource, data);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      // The whole message must match, for example "Layout TMALFORMEDBARLISTSTWICE is damaged: menu
      // bar MainMenu1 lists MenuItem1 twice". BuildForm is held to the same table, so a changed
      // wording has to change there.
      EXPECT_EQ(error.what(), "Layout " + std::string(c.resource) + " is damaged: " + c.message);
    }
  }
}

}  // namespace
}  // namespace vorbix::gui::win32
