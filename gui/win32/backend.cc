// The Win32 backend: the application's windowing, showing and hiding forms,
// modal runs, the message loop and the two dialogs.
#include "gui/backend.h"

#include <objbase.h>

#include <stdexcept>

#include "gui/application_title.h"
#include "gui/desktop_position.h"
#include "gui/error_text.h"
#include "gui/win32/display_scale.h"
#include "gui/win32/native.h"
#include "gui/win32/window_class.h"

namespace vorbix::gui {
namespace {

// The window the dialogs belong to: the program's active window, so that
// they stay in front of it and it takes no input meanwhile.
HWND DialogOwner() {
  HWND active = GetActiveWindow();
  return active != nullptr && win32::FormOfWindow(active) != nullptr ? active : nullptr;
}

UINT Modality(HWND owner) { return owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL; }

}  // namespace

Application::Native::~Native() {
  for (const auto& [dpi, glyph] : ok_glyphs) ImageList_Destroy(glyph);
  if (com_initialized) CoUninitialize();
}

Application::Application()
    : native_(std::make_unique<Native>()),
      title_(TitleFromExecutablePath(Backend::ExecutablePath())) {}

Application::~Application() {
  while (!forms_.empty()) forms_.pop_back();
  native_.reset();
}

std::string Backend::ExecutablePath() {
  std::string path = RunningProgramPath();
  return path.empty() ? "vorbix" : path;
}

void Backend::Initialize(Application& application) {
  if (application.initialized_) return;
  Application::Native& native = *application.native_;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // The imaging component that decodes pictures is a COM server.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  native.com_initialized = SUCCEEDED(com);
  win32::RegisterFormClass();
}

void Backend::CreateNativeWindow(Form& /*form*/) {
  // BuildForm has made the window, hidden, together with its controls.
}

void Backend::ShowForm(Form& form) {
  HWND window = form.native_->window;
  if (form.native_->centred_on_desktop) {
    RECT frame{};
    GetWindowRect(window, &frame);
    // The whole virtual desktop, all monitors; screen coordinates start at
    // the primary monitor's top-left corner.
    const Point place = DesktopCentredPosition(
        {0, 0}, {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)},
        {frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  HWND focus = GetFocus();
  if (focus == nullptr || (focus != window && !IsChild(window, focus))) win32::RestoreFocus(form);
}

void Backend::HideForm(Form& form) {
  HWND window = form.native_->window;
  const bool was_active = GetActiveWindow() == window;
  HWND owner = GetWindow(window, GW_OWNER);
  ShowWindow(window, SW_HIDE);
  if (was_active && owner != nullptr && IsWindowEnabled(owner)) SetActiveWindow(owner);
}

void Backend::StartModal(Form& form) {
  Form::Native& native = *form.native_;
  for (const auto& other : form.Owner().forms_) {
    HWND window = other->native_->window;
    if (other.get() == &form || window == nullptr || !IsWindowEnabled(window)) continue;
    EnableWindow(window, FALSE);
    native.disabled_by_modal.push_back(window);
  }
  if (win32::Hooks().modal_started) win32::Hooks().modal_started(form);
  ShowForm(form);
}

void Backend::EndModal(Form& form) {
  Form::Native& native = *form.native_;
  // The other windows are enabled before this one goes: hiding the active
  // window hands activation to an enabled window, and were ours all still
  // disabled, some other program's window would take it, focus and all.
  for (HWND window : native.disabled_by_modal) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  native.disabled_by_modal.clear();
  HideForm(form);
}

void Backend::ProcessMessages(Application& application, bool wait) {
  MSG message;
  bool any = false;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    any = true;
    if (message.message == WM_QUIT) {
      // Someone asked the thread's loop to end (PostQuitMessage, a session
      // ending): the application ends, as on "Exit". It is not posted again:
      // this loop is the program's only one, and a WM_QUIT left waiting
      // would end every message box shown on the way out.
      application.RequestTermination();
    } else {
      win32::DispatchOne(application, message);
    }
  }
  if (wait && !any) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      application.RequestTermination();  // WM_QUIT, as above
    } else if (got > 0) {
      win32::DispatchOne(application, message);
    }
  }
}

void Backend::ShowMessageBox(const std::string& title, const std::string& text) {
  HWND owner = DialogOwner();
  if (win32::Hooks().dialog_coming) win32::Hooks().dialog_coming(win32::DialogKind::kMessageBox);
  if (MessageBoxW(owner, WidenReplacing(text).c_str(), WidenReplacing(title).c_str(),
                  MB_OK | Modality(owner)) == 0) {
    throw std::runtime_error("The message box cannot be shown");
  }
}

bool Backend::ShowErrorDialog(const std::string& title, const std::string& message) {
  HWND owner = DialogOwner();
  if (win32::Hooks().dialog_coming) win32::Hooks().dialog_coming(win32::DialogKind::kErrorDialog);
  // OK is the default; Cancel, Escape and the close box all give IDCANCEL.
  const int answer = MessageBoxW(owner, WidenReplacing(ErrorDialogText(message)).c_str(),
                                 WidenReplacing(title).c_str(),
                                 MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1 | Modality(owner));
  // Not shown at all (no desktop to show it on): not an answer, but a
  // failure while showing it, which ends the program with exit code 1.
  if (answer == 0) throw std::runtime_error("The error dialog cannot be shown");
  return answer == IDOK;
}

void Backend::RequestClose(Form& form) {
  // WM_CLOSE itself, not the close box's SC_CLOSE: Windows ignores system
  // commands to a disabled window, and a close request to the main form
  // while a modal form is open (closing every window) must reach it.
  SendMessageW(form.native_->window, WM_CLOSE, 0, 0);
}

namespace win32 {

void DispatchOne(Application& application, MSG& message) {
  application.Guard([&message] {
    if (HandleDialogKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  });
}

TestHooks& Hooks() {
  static TestHooks hooks;
  return hooks;
}

HIMAGELIST OkGlyph(Application& application, int dpi) {
  HIMAGELIST& glyph = application.GetNative().ok_glyphs[dpi];
  if (glyph != nullptr) return glyph;
  // Drawn at the size it is shown at, never stretched: 16 pixels at 96 DPI.
  const auto at = [dpi](int value) { return Scaled(value, dpi); };
  const int size = at(16);
  constexpr COLORREF kMask = RGB(255, 0, 255);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  HBRUSH mask = CreateSolidBrush(kMask);
  RECT all{0, 0, size, size};
  FillRect(dc, &all, mask);
  DeleteObject(mask);
  // A green tick, the usual mark of OK.
  HPEN pen = CreatePen(PS_SOLID, at(3), RGB(0, 140, 0));
  HGDIOBJ old_pen = SelectObject(dc, pen);
  const POINT tick[] = {{at(2), at(8)}, {at(6), at(12)}, {at(13), at(3)}};
  Polyline(dc, tick, 3);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
  SelectObject(dc, old_bitmap);
  DeleteDC(dc);
  glyph = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 1, 0);
  if (glyph != nullptr) ImageList_AddMasked(glyph, bitmap, kMask);
  DeleteObject(bitmap);
  return glyph;
}

}  // namespace win32
}  // namespace vorbix::gui
