// The forms' window class and procedure on the Win32 backend, and the
// message loop around them: class icons across applications, which static
// controls are painted transparent, the end of a modal run, and WM_QUIT.
// Where the focus goes after About is app_test's, which runs here too.

#include "app/about.h"
#include "app/main.h"
#include "gui/testing.h"
#include "tests/app/about_closings.h"
#include "tests/support/gui_hooks.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::testing::win32_test {
namespace {

using FormWindowTest = ProgramTest;

bool IsLiveIcon(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return false;
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  return true;
}

TEST_F(FormWindowTest, ClassIconsOutliveAnEarlierApplication) {
  {
    gui::Application earlier;
    earlier.Initialize();
  }
  WriteSampleLists();
  Start();
  HWND window = Window(*Form1);
  EXPECT_TRUE(IsLiveIcon(reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON))));
  EXPECT_TRUE(IsLiveIcon(reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM))));
}

// What the form tells a static control, or a read-only edit, to paint with.
int BackgroundModeFor(HWND form, HWND control) {
  HDC dc = CreateCompatibleDC(nullptr);
  SetBkMode(dc, OPAQUE);
  SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(control));
  const int mode = GetBkMode(dc);
  DeleteDC(dc);
  return mode;
}

TEST_F(FormWindowTest, OnlyLabelsArePaintedTransparent) {
  WriteSampleLists();
  Start();
  HWND form = Window(*Form1);
  EXPECT_EQ(BackgroundModeFor(form, Window(*Form1->Label1)), TRANSPARENT);
  // A read-only edit asks as a label does, but paints its own background:
  // a transparent one leaves the old text under the new.
  SendMessageW(Window(*Form1->Memo1), EM_SETREADONLY, TRUE, 0);
  EXPECT_EQ(BackgroundModeFor(form, Window(*Form1->Memo1)), OPAQUE);
}

TEST_F(FormWindowTest, WmQuitEndsTheApplication) {
  WriteSampleLists();
  Start();
  PostQuitMessage(0);
  application_.ProcessMessages();
  EXPECT_TRUE(application_.Terminated());
}

// Records whether the main window was enabled when the About window was
// hidden: were it still disabled, Windows would find no window of the
// program to activate and hand activation to another program.
LRESULT CALLBACK WatchHiding(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                             UINT_PTR /*id*/, DWORD_PTR data) {
  if (message == WM_SHOWWINDOW && wparam == FALSE) {
    *reinterpret_cast<int*>(data) = IsWindowEnabled(GetWindow(window, GW_OWNER)) ? 1 : 0;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

TEST_F(FormWindowTest, AModalRunEnablesTheOwnerBeforeHidingAndActivatesItAgain) {
  WriteSampleLists();
  Start();
  // From the program's loop, with the main window shown, as a person meets it.
  gui::testing::Post([&] {
    HWND main = Window(*Form1);
    for (const vorbix::testing::AboutClosing& way : vorbix::testing::WaysOfClosingAbout()) {
      SCOPED_TRACE(way.name);
      int enabled_at_hiding = -1;
      const ModalWatch watch([&](const Modal& modal) {
        auto& about = *static_cast<Tformabout*>(modal.form);
        EXPECT_FALSE(IsWindowEnabled(main));
        ASSERT_TRUE(SetWindowSubclass(Window(about), WatchHiding, 1,
                                      reinterpret_cast<DWORD_PTR>(&enabled_at_hiding)));
        way.close(about);
      });
      Form1->MenuItem4->Click();
      ASSERT_TRUE(watch.Seen());
      EXPECT_EQ(enabled_at_hiding, 1);
      EXPECT_TRUE(IsWindowEnabled(main));
      EXPECT_EQ(GetActiveWindow(), main);
    }
    application_.RequestTermination();
  });
  const gui::testing::LoopDeadline deadline(application_);
  application_.Run();
}

}  // namespace
}  // namespace vorbix::testing::win32_test
