// Windows 10 1607 and later tell each window's DPI and give fonts and
// frames for it; Windows 8.1 tells each monitor's. Windows 7 has one DPI for
// the whole system, and so has 8.1 for what it does not scale per monitor:
// the frame and the message font.
#include "gui/win32/display_scale.h"

#include <string>
#include <utility>
#include <vector>

#include "gui/win32/newer_windows.h"

namespace vorbix::gui::win32 {
namespace {

using Kind = Component::Native::Kind;

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kLayoutDpi;
}

// The system's message font (the forms' default) at `dpi`.
LOGFONTW MessageFont(int dpi) {
  using ForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
  const auto for_dpi = SystemFunction<ForDpi>(L"user32.dll", "SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (for_dpi != nullptr && for_dpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi)) {
    return metrics.lfMessageFont;
  }
  // At the system's DPI, which the program is aware of.
  LOGFONTW font{};
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    font = metrics.lfMessageFont;
  } else {
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  }
  font.lfHeight = MulDiv(font.lfHeight, dpi, SystemDpi());
  return font;
}

OwnedFont MakeFont(LOGFONTW font, bool bold) {
  if (bold) font.lfWeight = FW_BOLD;
  return OwnedFont(CreateFontIndirectW(&font));
}

// Sizes a label to its text, as a label that sizes itself does.
void FitToText(HWND label) {
  const std::wstring text = WidenReplacing(WindowText(label));
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, FromInteger<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT area{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, area.right, area.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetOkGlyph(Form& form, HWND button, int dpi) {
  BUTTON_IMAGELIST glyph{};
  glyph.himl = OkGlyph(form.Owner(), dpi);
  glyph.margin.right = Scaled(3, dpi);  // between the glyph and the caption
  glyph.uAlign = BUTTON_IMAGELIST_ALIGN_LEFT;
  SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
}

}  // namespace

int WindowDpi(HWND window) {
  using ForWindow = UINT(WINAPI*)(HWND);
  if (const auto for_window = SystemFunction<ForWindow>(L"user32.dll", "GetDpiForWindow")) {
    const UINT dpi = for_window(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  // Windows 8.1: the DPI of the monitor that holds the most of the window,
  // so that a window that opens on a second monitor takes that one's scale.
  using ForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  if (const auto for_monitor = SystemFunction<ForMonitor>(L"shcore.dll", "GetDpiForMonitor")) {
    UINT dpi_x = 0;
    UINT dpi_y = 0;
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (monitor != nullptr && SUCCEEDED(for_monitor(monitor, kEffectiveDpi, &dpi_x, &dpi_y)) &&
        dpi_y > 0) {
      return static_cast<int>(dpi_y);
    }
  }
  return SystemDpi();
}

void AdjustFrame(RECT& frame, DWORD style, bool menu, DWORD ex_style, int dpi) {
  using ForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  const auto for_dpi = SystemFunction<ForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
  if (for_dpi == nullptr || !for_dpi(&frame, style, menu ? TRUE : FALSE, ex_style, dpi)) {
    AdjustWindowRectEx(&frame, style, menu ? TRUE : FALSE, ex_style);
  }
}

void LayOutForDpi(Form& form, int dpi) {
  // What can fail comes first, so that a failure leaves the form as it was:
  // the pictures at the new DPI, each decoded once for it.
  std::vector<std::pair<Component::Native*, Picture>> pictures;
  for (const auto& component : form.Components()) {
    Component::Native& control = component->GetNative();
    if (control.kind == Kind::kImage && !control.picture_file.empty() &&
        control.picture.dpi != dpi) {
      pictures.emplace_back(&control, DecodePicture(control.picture_file, dpi));
    }
  }
  Form::Native& native = form.GetNative();
  // The old fonts go when this ends, once no control uses them.
  const LOGFONTW message_font = MessageFont(dpi);
  const OwnedFont old_font = std::exchange(native.font, MakeFont(message_font, false));
  const OwnedFont old_bold_font = std::exchange(native.bold_font, MakeFont(message_font, true));
  for (const auto& component : form.Components()) {
    Component::Native& control = component->GetNative();
    if (control.window == nullptr) continue;
    const Rect bounds = Scaled(control.layout_bounds, dpi);
    SetWindowPos(control.window, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    HFONT font = control.bold ? native.bold_font.get() : native.font.get();
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (control.kind == Kind::kLabel) FitToText(control.window);
    if (control.kind == Kind::kBitBtn && control.button_kind == BitBtn::Kind::kOk) {
      SetOkGlyph(form, control.window, dpi);
    }
  }
  for (auto& [control, picture] : pictures) {
    control->picture = std::move(picture);
    InvalidateRect(control->window, nullptr, TRUE);
  }
}

}  // namespace vorbix::gui::win32
