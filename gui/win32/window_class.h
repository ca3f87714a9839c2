#ifndef VORBIX_GUI_WIN32_WINDOW_CLASS_H_
#define VORBIX_GUI_WIN32_WINDOW_CLASS_H_

#include "gui/application.h"
#include "gui/win32/native.h"

namespace vorbix::gui::win32 {

// The window class of every form.
inline constexpr const wchar_t* kFormClass = L"VorbixForm";

// Registers it once per process, with the program's icon.
void RegisterFormClass();

// Gives the focus to the control that last had it in `form`, or else to the
// first in the tab order.
void RestoreFocus(Form& form);

}  // namespace vorbix::gui::win32

#endif  // VORBIX_GUI_WIN32_WINDOW_CLASS_H_
