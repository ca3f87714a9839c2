// The About window on the Win32 backend: its layout values, its modality and
// the keys and clicks that end its modal run.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/about.h"
#include "app/main.h"
#include "gui/testing.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::win32_test {
namespace {

using gui::testing::Key;
using gui::testing::Modal;
using gui::testing::ModalWatch;
using gui::testing::PressKey;
using gui::testing::Type;

using AboutWindowTest = ProgramTest;

// Opens About and hands the shown window to `act`; returns its modal result.
gui::ModalResult RunAbout(const std::function<void(Tformabout&)>& act) {
  const ModalWatch watch([&](const Modal& modal) {
    ASSERT_EQ(modal.kind, Modal::Kind::kForm);
    act(*static_cast<Tformabout*>(modal.form));
  });
  Form1->MenuItem4->Click();
  EXPECT_TRUE(watch.Seen());
  return formabout != nullptr ? formabout->GetModalResult() : gui::kModalNone;
}

TEST_F(AboutWindowTest, LaidOutAsItsLayoutSaysAndModalToTheMainWindow) {
  WriteSampleLists();
  Start();
  RunAbout([&](Tformabout& about) {
    HWND window = Window(about);
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Caption(), "About");
    EXPECT_EQ(about.ClientSize(), (gui::Size{342, 196}));
    EXPECT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindow(window, GW_OWNER), Window(*Form1));

    EXPECT_EQ(about.Image1->Bounds(), (gui::Rect{8, 8, 202, 183}));
    EXPECT_EQ(about.Image1->PictureSize(), (gui::Size{200, 179})) << "unscaled";
    EXPECT_EQ(about.BitBtn1->Bounds(), (gui::Rect{264, 161, 75, 30}));
    EXPECT_EQ(about.BitBtn1->Caption(), "&OK");
    EXPECT_TRUE(about.BitBtn1->IsDefault());
    EXPECT_EQ(about.BitBtn1->GetKind(), gui::BitBtn::Kind::kOk);
    BUTTON_IMAGELIST glyph{};
    SendMessageW(Window(*about.BitBtn1), BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
    EXPECT_NE(glyph.himl, nullptr) << "the OK glyph";
    EXPECT_NE(GetWindowLongPtrW(Window(*about.BitBtn1), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);
    EXPECT_TRUE(about.BitBtn1->Focused()) << "the only control that takes the focus";
    const gui::Rect label = about.Label1->Bounds();
    EXPECT_EQ((gui::Point{label.left, label.top}), (gui::Point{224, 8}));
    EXPECT_EQ(about.Label1->Caption().rfind("Vorbix Dictionary\n\n", 0), 0u);

    // The main window takes no input meanwhile.
    EXPECT_FALSE(IsWindowEnabled(Window(*Form1)));
    Type(*Form1->Edit1, "a");
    EXPECT_EQ(Form1->Edit1->Text(), "");
    about.BitBtn1->Click();
  });
  EXPECT_FALSE(formabout->Visible()) << "hidden, not destroyed";
  EXPECT_TRUE(IsWindowEnabled(Window(*Form1)));
}

// Every way out gives the main window back its input (the results of each
// are app_test's, which runs here too).
TEST_F(AboutWindowTest, EveryWayOutEnablesTheMainWindowAgain) {
  WriteSampleLists();
  Start();
  const std::vector<std::pair<const char*, std::function<void(Tformabout&)>>> ways = {
      {"click", [](Tformabout& about) { about.BitBtn1->Click(); }},
      {"Enter", [](Tformabout& about) { PressKey(about, Key::kEnter); }},
      {"O", [](Tformabout& about) { PressKey(about, Key::kLetterO); }},
      {"Alt+O", [](Tformabout& about) { PressKey(about, Key::kLetterO, {.alt = true}); }},
      {"close box", [](Tformabout& about) { about.Close(); }},
      {"Alt+F4", [](Tformabout& about) { PressKey(about, Key::kF4, {.alt = true}); }},
  };
  for (const auto& [name, act] : ways) {
    SCOPED_TRACE(name);
    RunAbout([&act = act](Tformabout& about) {
      EXPECT_FALSE(IsWindowEnabled(Window(*Form1)));
      act(about);
    });
    EXPECT_FALSE(formabout->Visible());
    EXPECT_TRUE(IsWindowEnabled(Window(*Form1)));
  }
}

}  // namespace
}  // namespace vorbix::win32_test
