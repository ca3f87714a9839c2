// The windows at the display scale that the Wine prefix was given
// (VORBIX_TEST_DPI: 96, 144 or 192): the layouts' 96 DPI values scaled,
// rounded to the nearest pixel with halves away from zero, text and pictures
// included; and a change of scale while the program runs.
//
// VORBIX_TEST_WINDOWS runs the program as on an older Windows, whose lookups
// of what is newer find nothing: "7" has one DPI for the whole system and
// scales pictures with Fant's method; "8.1" has that too, but tells each
// monitor's DPI, and the window is on a second monitor whose scale
// (VORBIX_TEST_MONITOR_DPI) is not the system's.
#include "gui/win32/display_scale.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/about.h"
#include "app/main.h"
#include "gui/testing.h"
#include "gui/win32/newer_windows.h"
#include "tests/support/gui_hooks.h"
#include "tests/support/layout_values.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::testing::win32_test {
namespace {

namespace main_values = vorbix::testing::layout::tform1;
namespace about_values = vorbix::testing::layout::tformabout;

// A length of the layouts, which are made at 96 DPI, at `dpi`: the nearest
// pixel, halves away from zero (3 at 144 DPI is 4.5, shown as 5).
constexpr int AtDpi(int length, int dpi) { return (2 * length * dpi + 96) / 192; }
static_assert(AtDpi(3, 144) == 5 && AtDpi(5, 120) == 6 && AtDpi(7, 192) == 14);

constexpr gui::Size AtDpi(gui::Size size, int dpi) {
  return {AtDpi(size.width, dpi), AtDpi(size.height, dpi)};
}

constexpr gui::Rect AtDpi(gui::Rect rect, int dpi) {
  return {AtDpi(rect.left, dpi), AtDpi(rect.top, dpi), AtDpi(rect.width, dpi),
          AtDpi(rect.height, dpi)};
}

// What the windows show at one display scale.
struct AtScale {
  int dpi;
  gui::Size main_client;
  gui::Rect edit;
  gui::Rect memo;
  gui::Point label;
  gui::Size about_client;
  gui::Rect image;
  gui::Size picture;
  gui::Rect ok;
  int glyph;
};

AtScale ScaleOf(int dpi) {
  if (dpi != 96 && dpi != 144 && dpi != 192) {
    ADD_FAILURE() << "the tests run at 96, 144 and 192 DPI, not " << dpi;
  }
  return {dpi,
          AtDpi(main_values::kClientSize, dpi),
          AtDpi(main_values::kEdit1, dpi),
          AtDpi(main_values::kMemo1, dpi),
          {AtDpi(main_values::kLabel1.left, dpi), AtDpi(main_values::kLabel1.top, dpi)},
          AtDpi(about_values::kClientSize, dpi),
          AtDpi(about_values::kImage1, dpi),
          AtDpi(about_values::kImage1PictureSize, dpi),
          AtDpi(about_values::kBitBtn1, dpi),
          AtDpi(16, dpi)};
}

// The number in the environment variable `name`, or 0 without one.
int NumberFromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr) return 0;
  const std::string_view digits(text);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) {
    ADD_FAILURE() << name << " is not a number: " << digits;
    return 0;
  }
  return number;
}

// The system's DPI, as the Wine prefix has it.
int SystemDpi() {
  const int dpi = NumberFromEnvironment("VORBIX_TEST_DPI");
  return dpi > 0 ? dpi : 96;
}

std::string_view OlderWindows() {
  const char* name = std::getenv("VORBIX_TEST_WINDOWS");
  return name != nullptr ? name : "";
}

// The DPI the windows are laid out at: the second monitor's on Windows 8.1.
int ExpectedDpi() {
  return OlderWindows() == "8.1" ? NumberFromEnvironment("VORBIX_TEST_MONITOR_DPI") : SystemDpi();
}

// Windows 8.1's GetDpiForMonitor, with every monitor at the second
// monitor's scale.
HRESULT WINAPI SecondMonitorDpi(HMONITOR monitor, int type, UINT* dpi_x, UINT* dpi_y) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  constexpr int kEffectiveDpi = 0;
  if (type != kEffectiveDpi || !GetMonitorInfoW(monitor, &info)) return E_INVALIDARG;
  *dpi_x = *dpi_y = static_cast<UINT>(ExpectedDpi());
  return S_OK;
}

void* FindOnWindows7(const wchar_t*, const char*) { return nullptr; }

void* FindOnWindows81(const wchar_t* dll, const char* name) {
  if (std::wstring_view(dll) == L"shcore.dll" && std::string_view(name) == "GetDpiForMonitor") {
    return reinterpret_cast<void*>(&SecondMonitorDpi);
  }
  return nullptr;
}

// The height of a control's font, in pixels.
int FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(gui::win32::FromInteger<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font),
             &font);
  return std::abs(font.lfHeight);
}

// The system's message font at 96 DPI, the size the layouts' text is
// designed at: what Windows tells a thread that knows nothing of scaling.
int MessageFontHeightAt96() {
  const DPI_AWARENESS_CONTEXT previous =
      SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  const BOOL got = SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  SetThreadDpiAwarenessContext(previous);
  return got ? std::abs(metrics.lfMessageFont.lfHeight) : 0;
}

gui::Size GlyphSize(HWND button) {
  BUTTON_IMAGELIST glyph{};
  SendMessageW(button, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
  int width = 0;
  int height = 0;
  if (glyph.himl != nullptr) ImageList_GetIconSize(glyph.himl, &width, &height);
  return {width, height};
}

void ExpectMainWindowAt(const AtScale& scale) {
  SCOPED_TRACE(std::to_string(scale.dpi) + " DPI");
  EXPECT_EQ(Form1->ClientSize(), scale.main_client);
  EXPECT_EQ(Form1->Edit1->Bounds(), scale.edit);
  EXPECT_EQ(Form1->Memo1->Bounds(), scale.memo);
  const gui::Rect label = Form1->Label1->Bounds();
  EXPECT_EQ((gui::Point{label.left, label.top}), scale.label);
  const int at96 = MessageFontHeightAt96();
  ASSERT_GT(at96, 0);
  for (HWND control : {Form1->Edit1->GetNative().window, Form1->Label1->GetNative().window}) {
    EXPECT_NEAR(FontHeight(control), at96 * scale.dpi / 96.0, 1.0) << "text at the same scale";
  }
}

class DisplayScaleTest : public ProgramTest {
 protected:
  DisplayScaleTest() {
    if (OlderWindows() == "7") {
      older_.emplace(&FindOnWindows7, false);
    } else if (OlderWindows() == "8.1") {
      older_.emplace(&FindOnWindows81, false);
    } else if (!OlderWindows().empty()) {
      ADD_FAILURE() << "VORBIX_TEST_WINDOWS is 7 or 8.1, not " << OlderWindows();
    }
  }

  // Runs `check` on the About window, opened from the main window's menu,
  // then closes it and ends the program.
  void WhileAboutIsOpen(const std::function<void(Tformabout&)>& check) {
    gui::testing::Post([&] {
      const ModalWatch watch([&](const Modal& modal) {
        auto& about = *static_cast<Tformabout*>(modal.form);
        check(about);
        about.BitBtn1->Click();
      });
      Form1->MenuItem4->Click();
      EXPECT_TRUE(watch.Seen());
      application_.RequestTermination();
    });
    const gui::testing::LoopDeadline deadline(application_);
    application_.Run();
  }

  // How the About picture is brought from 96 DPI to `dpi`.
  gui::win32::Resampling ExpectedResampling(int dpi) const {
    using gui::win32::Resampling;
    if (dpi == 96) return Resampling::kNone;
    return older_ ? Resampling::kFant : Resampling::kHighQualityCubic;
  }

 private:
  std::optional<gui::win32::OlderWindowsForTesting> older_;
};

TEST_F(DisplayScaleTest, WindowsControlsTextAndPicturesFollowTheScale) {
  const AtScale scale = ScaleOf(ExpectedDpi());
  WriteSampleLists();
  Start();
  ASSERT_EQ(GetDpiForWindow(Window(*Form1)), static_cast<UINT>(SystemDpi()))
      << "the prefix's LogPixels did not reach the program";
  ExpectMainWindowAt(scale);
  WhileAboutIsOpen([&](Tformabout& about) {
    // Centred on the desktop by its scaled size.
    const gui::Rect frame = Form1->Bounds();
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - frame.width) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - frame.height) / 2);

    EXPECT_EQ(about.ClientSize(), scale.about_client);
    EXPECT_EQ(about.Image1->Bounds(), scale.image);
    EXPECT_EQ(about.Image1->PictureSize(), scale.picture);
    EXPECT_EQ(about.Image1->GetNative().picture.resampling, ExpectedResampling(scale.dpi));
    EXPECT_EQ(about.BitBtn1->Bounds(), scale.ok);
    EXPECT_EQ(GlyphSize(Window(*about.BitBtn1)), (gui::Size{scale.glyph, scale.glyph}));
  });
}

// Moved to a monitor of another scale: the frame Windows suggests, and the
// layout again at the new DPI; back again, the values are as before.
TEST_F(DisplayScaleTest, AChangeOfScaleLaysTheWindowOutAgain) {
  const int dpi = ExpectedDpi();
  WriteSampleLists();
  Start();
  HWND window = Window(*Form1);
  const int other = dpi == 192 ? 96 : 192;
  RECT suggested{100, 50, 100 + MulDiv(420, other, 96), 50 + MulDiv(300, other, 96)};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(other, other),
               reinterpret_cast<LPARAM>(&suggested));
  RECT frame{};
  GetWindowRect(window, &frame);
  EXPECT_EQ(frame.left, suggested.left);
  EXPECT_EQ(frame.top, suggested.top);
  EXPECT_EQ(frame.right, suggested.right);
  EXPECT_EQ(frame.bottom, suggested.bottom);
  const AtScale moved = ScaleOf(other);
  EXPECT_EQ(Form1->Edit1->Bounds(), moved.edit);
  EXPECT_EQ(Form1->Memo1->Bounds(), moved.memo);
  EXPECT_NEAR(FontHeight(Window(*Form1->Edit1)), MessageFontHeightAt96() * other / 96.0, 1.0);

  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(Form1->Edit1->Bounds(), ScaleOf(dpi).edit);
  EXPECT_EQ(Form1->Memo1->Bounds(), ScaleOf(dpi).memo);
}

// A picture that cannot be decoded at the new scale: the change fails
// before anything is changed, and the form keeps its fonts, which no control
// is left without and none of which is left behind undeleted.
TEST_F(DisplayScaleTest, AChangeOfScaleThatFailsLeavesTheFormAsItWas) {
  const AtScale scale = ScaleOf(ExpectedDpi());
  WriteSampleLists();
  Start();
  WhileAboutIsOpen([&](Tformabout& about) {
    const gui::Form::Native& native = about.GetNative();
    HFONT font = native.font.get();
    HFONT bold_font = native.bold_font.get();
    about.Image1->GetNative().picture_file = "not a picture";
    const int other = scale.dpi == 192 ? 96 : 192;
    EXPECT_THROW(gui::win32::LayOutForDpi(about, other), std::runtime_error);
    EXPECT_EQ(native.font.get(), font);
    EXPECT_EQ(native.bold_font.get(), bold_font);
    for (HFONT before : {font, bold_font}) {
      EXPECT_EQ(GetObjectType(before), static_cast<DWORD>(OBJ_FONT)) << "a font of the form went";
    }
    HWND ok = Window(*about.BitBtn1);
    EXPECT_EQ(gui::win32::FromInteger<HFONT>(SendMessageW(ok, WM_GETFONT, 0, 0)), font);
    EXPECT_EQ(about.BitBtn1->Bounds(), scale.ok);
    EXPECT_EQ(about.Image1->PictureSize(), scale.picture);
  });
}

}  // namespace
}  // namespace vorbix::testing::win32_test
