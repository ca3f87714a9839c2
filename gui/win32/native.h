#ifndef VORBIX_GUI_WIN32_NATIVE_H_
#define VORBIX_GUI_WIN32_NATIVE_H_

// The Win32 parts of the layer's classes, shared by the backend's files and
// its test driver. Text is UTF-8 everywhere but at the Win32 calls.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h must come first.
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "gui/application.h"
#include "gui/controls.h"
#include "gui/form.h"
#include "gui/geometry.h"
#include "platform/windows_text.h"

namespace vorbix::gui {
namespace win32 {

// A font or bitmap that goes with its owner.
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;

// A picture decoded for one DPI, and how it was brought from the 96 DPI of
// its file to that.
enum class Resampling { kNone, kHighQualityCubic, kFant };
struct Picture {
  OwnedBitmap bitmap;
  Size size;
  int dpi = 0;
  Resampling resampling = Resampling::kNone;
};

}  // namespace win32

struct Application::Native {
  // The OK glyph of BitBtn kind "ok", drawn once for each DPI.
  std::map<int, HIMAGELIST> ok_glyphs;
  bool com_initialized = false;
  ~Native();
};

struct Form::Native {
  HWND window = nullptr;
  HMENU menu = nullptr;
  bool centred_on_desktop = false;
  // The system's message font (the controls' default) at the DPI the window
  // is laid out for, plain and bold.
  win32::OwnedFont font;
  win32::OwnedFont bold_font;
  // The control that had the focus when the window was last deactivated.
  HWND last_focus = nullptr;
  // The forms that StartModal disabled, enabled again by EndModal.
  std::vector<HWND> disabled_by_modal;
  // The controls that Tab visits, in the layout's tab order.
  std::vector<HWND> tab_order;
};

struct Component::Native {
  enum class Kind { kComponent, kLabel, kEdit, kMemo, kBitBtn, kImage, kMenu, kCommand };
  Kind kind = Kind::kComponent;
  HWND window = nullptr;  // the control's window; none for menus and the menu bar
  Rect layout_bounds;     // as the layout gives them, at 96 DPI
  bool bold = false;
  UINT command_id = 0;  // a menu command's or a control's identifier
  // A menu's or a command's caption; a menu bar's or menu's items.
  std::string caption;
  std::vector<std::string> items;
  // BitBtn
  BitBtn::Kind button_kind = BitBtn::Kind::kCustom;
  ModalResult modal_result = kModalNone;
  bool is_default = false;
  // Memo: Tab moves the focus on instead of going into the text.
  bool tab_changes_focus = false;
  // Edit: no change event while the program sets the text itself.
  bool quiet = false;
  // Image: the picture file as the stored layout holds it, in the program's
  // resources, and the picture decoded for the DPI the form is laid out
  // for, drawn one pixel for one from the control's corner.
  std::string_view picture_file;
  win32::Picture picture;
};

namespace win32 {

// Win32 hands handles and pointers over in integer parameters (WPARAM,
// LPARAM, LONG_PTR, a control's identifier as its HMENU).
template <typename T>
T FromInteger(std::intptr_t value) {
  return reinterpret_cast<T>(value);  // NOLINT(performance-no-int-to-ptr)
}

// A window's text as UTF-8 (the crossings themselves: platform/windows_text.h;
// shown text goes in through WidenReplacing, which shows whatever it holds).
std::string WindowText(HWND window);

// Every form alive, oldest first.
std::vector<Form*>& AllForms();
// The form whose window (or a window inside it) `window` is, or null.
Form* FormOfWindow(HWND window);
// The component of `form` whose control window is `window`, or null.
Component* ComponentOfWindow(const Form& form, HWND window);

// Treats keys as a dialog does (Tab, Enter, accelerators); true when the
// message has been handled and must not be dispatched.
bool HandleDialogKey(const MSG& message);

// Dispatches one message as the message loop does.
void DispatchOne(Application& application, MSG& message);

// What the test driver hears of: a form whose modal run has started, and a
// dialog about to be shown.
enum class DialogKind { kMessageBox, kErrorDialog };
struct TestHooks {
  std::function<void(Form&)> modal_started;
  std::function<void(DialogKind)> dialog_coming;
};
TestHooks& Hooks();

// Decodes a picture file (PNG, ...) with the Windows Imaging Component into
// a 32-bit top-down bitmap, scaled from 96 DPI to `dpi` with the best
// scaling the imaging component has; throws std::runtime_error when it
// cannot.
Picture DecodePicture(std::string_view bytes, int dpi);

// What screen readers hear of a window in place of what Windows' own
// accessible object says: an empty text or a role of 0 keeps Windows' own,
// and the states are added to Windows' own (oleacc.h's ROLE_SYSTEM_ and
// STATE_SYSTEM_ values).
struct Accessible {
  std::string name;
  std::string description;
  long role = 0;
  long added_states = 0;
};
// Gives it to `window`; throws std::runtime_error when it cannot.
void SetAccessible(HWND window, const Accessible& heard);

// The OK glyph at `dpi`, drawn once per application.
HIMAGELIST OkGlyph(Application& application, int dpi);

}  // namespace win32
}  // namespace vorbix::gui

#endif  // VORBIX_GUI_WIN32_NATIVE_H_
