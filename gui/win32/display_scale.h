#ifndef VORBIX_GUI_WIN32_DISPLAY_SCALE_H_
#define VORBIX_GUI_WIN32_DISPLAY_SCALE_H_

// The layouts give every size at 96 dots per inch; a form shows them at its
// window's DPI (the monitor's, as the program is aware of each monitor's
// scale). At 96 DPI everything stays pixel for pixel.
#include "gui/form.h"
#include "gui/geometry.h"
#include "gui/win32/native.h"

namespace vorbix::gui::win32 {

inline constexpr int kLayoutDpi = 96;

// A layout value at `dpi`, rounded to the nearest pixel (halves away from
// zero): 249 at 144 DPI is 374.
inline int Scaled(int value, int dpi) { return MulDiv(value, dpi, kLayoutDpi); }
inline Rect Scaled(const Rect& rect, int dpi) {
  return {Scaled(rect.left, dpi), Scaled(rect.top, dpi), Scaled(rect.width, dpi),
          Scaled(rect.height, dpi)};
}

// The DPI that `window` is shown at: its own on Windows 10, its monitor's
// on 8.1, the system's on 7.
int WindowDpi(HWND window);

// AdjustWindowRectEx at `dpi`: the frame and menu bar's share of the window.
void AdjustFrame(RECT& frame, DWORD style, bool menu, DWORD ex_style, int dpi);

// Gives the form and its controls their sizes, fonts, pictures and glyphs
// for `dpi`, from the layout's values; the form's frame is the caller's.
void LayOutForDpi(Form& form, int dpi);

}  // namespace vorbix::gui::win32

#endif  // VORBIX_GUI_WIN32_DISPLAY_SCALE_H_
