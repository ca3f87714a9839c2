// The About window on the Win32 backend: what only the native window shows
// (a tool window owned by the main window, the OK glyph and default-button
// style) and its modality. Its layout values, results and the ways of
// closing it are app_test's, which runs here too.
#include "app/about.h"
#include "app/main.h"
#include "gui/testing.h"
#include "tests/support/gui_hooks.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::testing::win32_test {
namespace {

using AboutWindowTest = ProgramTest;

TEST_F(AboutWindowTest, AToolWindowModalToTheMainWindowWithAGlyphOnOk) {
  WriteSampleLists();
  Start();
  const ModalWatch watch([&](const Modal& modal) {
    ASSERT_EQ(modal.kind, Modal::Kind::kForm);
    auto& about = *static_cast<Tformabout*>(modal.form);
    HWND window = Window(about);
    EXPECT_TRUE(about.Visible());
    EXPECT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindow(window, GW_OWNER), Window(*Form1));

    BUTTON_IMAGELIST glyph{};
    SendMessageW(Window(*about.BitBtn1), BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
    EXPECT_NE(glyph.himl, nullptr) << "the OK glyph";
    EXPECT_NE(GetWindowLongPtrW(Window(*about.BitBtn1), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);

    // The main window takes no input meanwhile.
    EXPECT_FALSE(IsWindowEnabled(Window(*Form1)));
    Type(*Form1->Edit1, "a");
    EXPECT_EQ(Form1->Edit1->Text(), "");
    about.BitBtn1->Click();
  });
  Form1->MenuItem4->Click();
  EXPECT_TRUE(watch.Seen());
  ASSERT_NE(formabout, nullptr);
  EXPECT_FALSE(formabout->Visible()) << "hidden, not destroyed";
  EXPECT_TRUE(IsWindowEnabled(Window(*Form1)));
}

}  // namespace
}  // namespace vorbix::testing::win32_test
