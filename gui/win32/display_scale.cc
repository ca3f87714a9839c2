// Windows 10 1607 and later tell each window's DPI and take fonts and frames
// for it; the functions are looked up by name so that the program still
// starts on older Windows, which has one DPI for the whole system.
#include "gui/win32/display_scale.h"

#include <string>

namespace vorbix::gui::win32 {
namespace {

using Kind = Component::Native::Kind;

template <typename Function>
Function User32(const char* name) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kLayoutDpi;
}

// The system's message font (the forms' default) at `dpi`.
HFONT MessageFont(bool bold, int dpi) {
  using ForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
  static const auto for_dpi = User32<ForDpi>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  LOGFONTW font{};
  if (for_dpi != nullptr && for_dpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi)) {
    font = metrics.lfMessageFont;
  } else if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    font = metrics.lfMessageFont;
    font.lfHeight = MulDiv(font.lfHeight, dpi, SystemDpi());
  } else {
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    font.lfHeight = MulDiv(font.lfHeight, dpi, SystemDpi());
  }
  if (bold) font.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&font);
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
  static const auto for_window = User32<ForWindow>("GetDpiForWindow");
  const int dpi = for_window != nullptr ? static_cast<int>(for_window(window)) : 0;
  return dpi > 0 ? dpi : SystemDpi();
}

void AdjustFrame(RECT& frame, DWORD style, bool menu, DWORD ex_style, int dpi) {
  using ForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto for_dpi = User32<ForDpi>("AdjustWindowRectExForDpi");
  if (for_dpi == nullptr || !for_dpi(&frame, style, menu ? TRUE : FALSE, ex_style, dpi)) {
    AdjustWindowRectEx(&frame, style, menu ? TRUE : FALSE, ex_style);
  }
}

void LayOutForDpi(Form& form, int dpi) {
  Form::Native& native = form.GetNative();
  // The new fonts first; the old ones go once no control uses them.
  HFONT old_font = native.font;
  HFONT old_bold_font = native.bold_font;
  native.font = MessageFont(false, dpi);
  native.bold_font = MessageFont(true, dpi);
  for (const auto& component : form.Components()) {
    Component::Native& control = component->GetNative();
    if (control.window == nullptr) continue;
    const Rect bounds = Scaled(control.layout_bounds, dpi);
    SetWindowPos(control.window, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control.window, WM_SETFONT,
                 reinterpret_cast<WPARAM>(control.bold ? native.bold_font : native.font), TRUE);
    switch (control.kind) {
      case Kind::kLabel:
        FitToText(control.window);
        break;
      case Kind::kBitBtn:
        if (control.button_kind == BitBtn::Kind::kOk) SetOkGlyph(form, control.window, dpi);
        break;
      case Kind::kImage:
        if (!control.picture_data.empty() && control.picture_dpi != dpi) {
          Size size;
          HBITMAP picture = DecodePicture(control.picture_data, dpi, size);
          if (control.picture != nullptr) DeleteObject(control.picture);
          control.picture = picture;
          control.picture_size = size;
          control.picture_dpi = dpi;
          InvalidateRect(control.window, nullptr, TRUE);
        }
        break;
      default:
        break;
    }
  }
  if (old_font != nullptr) DeleteObject(old_font);
  if (old_bold_font != nullptr) DeleteObject(old_bold_font);
}

}  // namespace vorbix::gui::win32
