// The main window on the Win32 backend: its native frame, menu and controls,
// its place, focus and Tab, and lookups typed into it. Its layout values and
// the ways the program ends are app_test's, which runs here too.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/main.h"
#include "dictionary/word_lists.h"
#include "gui/testing.h"
#include "platform/windows_text.h"
#include "tests/support/gui_hooks.h"
#include "tests/support/layout_values.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::testing::win32_test {
namespace {

namespace values = vorbix::testing::layout::tform1;

std::string MenuText(HMENU menu, int position) {
  wchar_t text[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
  return vorbix::Narrow(text);
}

LONG FontWeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(gui::win32::FromInteger<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font),
             &font);
  return font.lfWeight;
}

// Runs `checks` from the program's message loop, then "Exit".
void RunLoopWith(gui::Application& application, std::function<void()> checks) {
  Post([checks = std::move(checks)] {
    checks();
    Form1->MenuItem3->Click();
  });
  const LoopDeadline deadline(application);
  application.Run();
}

using MainWindowTest = ProgramTest;

TEST_F(MainWindowTest, NativeFrameMenuAndControls) {
  WriteSampleLists();
  Start();
  HWND window = Window(*Form1);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  const LONG_PTR ex_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  EXPECT_NE(ex_style & WS_EX_TOOLWINDOW, 0) << "the narrow caption of a tool window";
  EXPECT_NE(style & WS_THICKFRAME, 0) << "a sizing border";
  EXPECT_NE(style & WS_SYSMENU, 0) << "a close box";
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);

  // A native menu bar, outside the client area, with the layout's menus.
  HMENU bar = GetMenu(window);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(MenuText(bar, 0), values::kMenuItem1Text);
  EXPECT_EQ(MenuText(bar, 1), values::kMenuItem2Text);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 1);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 1);
  EXPECT_EQ(MenuText(GetSubMenu(bar, 0), 0), values::kMenuItem3Text);
  EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 0), values::kMenuItem4Text);

  EXPECT_GE(FontWeight(Window(*Form1->Label1)), FW_BOLD);
  EXPECT_LT(FontWeight(Window(*Form1->Edit1)), FW_BOLD);

  // The result area: multi-line, word-wrapping, never a scroll bar.
  const LONG_PTR memo = GetWindowLongPtrW(Window(*Form1->Memo1), GWL_STYLE);
  EXPECT_NE(memo & ES_MULTILINE, 0);
  EXPECT_EQ(memo & (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL), 0);
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_TRUE(Form1->Memo1->Lines().empty());
}

TEST_F(MainWindowTest, ShownCentredOnTheVirtualDesktopWithTheFocusInTheWordBox) {
  WriteSampleLists();
  Start();
  RunLoopWith(application_, [] {
    EXPECT_TRUE(Form1->Visible());
    // The frame's middle is the screen's, to the pixel that an odd size
    // leaves over; the frame holds the layout's client area.
    const gui::Rect frame = Form1->Bounds();
    const int screen_width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int screen_height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    EXPECT_LE(std::abs(2 * frame.left + frame.width - screen_width), 1)
        << frame.left << " + " << frame.width << " in " << screen_width;
    EXPECT_LE(std::abs(2 * frame.top + frame.height - screen_height), 1)
        << frame.top << " + " << frame.height << " in " << screen_height;
    EXPECT_GT(frame.width, values::kClientSize.width);
    EXPECT_GT(frame.height, values::kClientSize.height);
    EXPECT_TRUE(Form1->Edit1->Focused());

    // Tab goes between the word box and the result area; never the label.
    PressKey(*Form1, Key::kTab);
    EXPECT_TRUE(Form1->Memo1->Focused());
    PressKey(*Form1, Key::kTab);
    EXPECT_TRUE(Form1->Edit1->Focused());
    PressKey(*Form1, Key::kTab, {.shift = true});
    EXPECT_TRUE(Form1->Memo1->Focused());
    EXPECT_TRUE(Form1->Memo1->Lines().empty()) << "Tab is no character of the result area";
  });
  EXPECT_TRUE(application_.Terminated());
}

TEST_F(MainWindowTest, EveryTypedLetterLooksUpTheWordSoFar) {
  WriteSampleLists();
  Start();
  struct Case {
    std::string typed;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"a", "elma"},           {"çi", "flower (çiçek)"},
      {"şek", "sugar, şeker"}, {"İst", "İstanbul şehri"},
      {"ıs", "wet (ıslak)"},   {"x", ""},  // no such word: an empty line
  };
  RunLoopWith(application_, [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      Form1->Edit1->SetText("");
      Type(*Form1->Edit1, c.typed);
      EXPECT_EQ(Form1->Edit1->Text(), c.typed);
      EXPECT_EQ(Form1->Memo1->Lines(), std::vector<std::string>{c.line});
    }
  });
}

TEST_F(MainWindowTest, ALongEntryIsShownFromItsStartWithoutScrollBars) {
  std::string entry;
  for (int i = 0; i < 400; ++i) entry += "uzun satır " + std::to_string(i) + " ";
  WriteLists("long\n", entry + "\n");
  Start();
  RunLoopWith(application_, [&] {
    Type(*Form1->Edit1, "lo");
    EXPECT_EQ(Form1->Memo1->Lines(), std::vector<std::string>{entry});
    HWND memo = Window(*Form1->Memo1);
    EXPECT_EQ(SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_GT(SendMessageW(memo, EM_GETLINECOUNT, 0, 0), 10) << "wrapped";
    EXPECT_EQ(GetWindowLongPtrW(memo, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
  });
}

}  // namespace
}  // namespace vorbix::testing::win32_test
