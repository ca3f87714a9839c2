// The forms' window procedure: it turns the controls' notifications into the
// layer's events and a close request into the form's close procedure.
#include <algorithm>
#include <stdexcept>

#include "gui/backend.h"
#include "gui/win32/display_scale.h"
#include "gui/win32/native.h"
#include "gui/win32/window_class.h"

namespace vorbix::gui {
namespace win32 {
namespace {

using Kind = Component::Native::Kind;

Component* ComponentWithId(const Form& form, UINT id) {
  for (const auto& component : form.Components()) {
    if (component->GetNative().command_id == id) return component.get();
  }
  return nullptr;
}

void Command(Form& form, WPARAM wparam, LPARAM lparam) {
  const UINT id = LOWORD(wparam);
  const UINT code = HIWORD(wparam);
  Component* component = ComponentWithId(form, id);
  if (component == nullptr) return;  // IDOK and IDCANCEL of the dialog keys: nothing
  const Component::Native& native = component->GetNative();
  if (lparam == 0) {
    if (code == 0 && native.kind == Kind::kCommand) static_cast<MenuItem*>(component)->Clicked();
    return;
  }
  if (native.kind == Kind::kEdit && code == EN_CHANGE && !native.quiet) {
    static_cast<Edit*>(component)->Changed();
  } else if (native.kind == Kind::kBitBtn && code == BN_CLICKED) {
    static_cast<BitBtn*>(component)->Clicked();
  }
}

void DrawPicture(const Form& form, const DRAWITEMSTRUCT& item) {
  const Component* component = ComponentWithId(form, item.CtlID);
  if (component == nullptr || component->GetNative().kind != Kind::kImage) return;
  const Component::Native& native = component->GetNative();
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const Picture& picture = native.picture;
  if (picture.bitmap == nullptr) return;
  HDC memory = CreateCompatibleDC(item.hDC);
  HGDIOBJ old = SelectObject(memory, picture.bitmap.get());
  // One screen pixel per picture pixel, from the control's top-left corner.
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, picture.size.width, picture.size.height,
         memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

struct Call {
  Form* form;
  HWND window;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  LRESULT result = 0;
  bool handled = false;
};

void Handle(Call& call) {
  Form& form = *call.form;
  Form::Native& native = form.GetNative();
  switch (call.message) {
    case WM_COMMAND:
      Command(form, call.wparam, call.lparam);
      call.handled = true;
      break;
    case WM_CLOSE:
      // Never DefWindowProc: it would destroy the window. What happens is
      // the close procedure's business.
      static_cast<void>(Backend::CloseRequested(form));
      call.handled = true;
      break;
    case WM_ACTIVATE:
      if (LOWORD(call.wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(call.window, focus)) native.last_focus = focus;
      } else {
        RestoreFocus(form);
      }
      call.handled = true;
      break;
    case WM_SETFOCUS:
      RestoreFocus(form);
      call.handled = true;
      break;
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale, or the scale changed: the
      // layout again at the new DPI, in the frame that Windows suggests.
      LayOutForDpi(form, LOWORD(call.wparam));
      const RECT& suggested = *FromInteger<const RECT*>(call.lparam);
      SetWindowPos(call.window, nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      call.handled = true;
      break;
    }
    case WM_DRAWITEM:
      DrawPicture(form, *FromInteger<const DRAWITEMSTRUCT*>(call.lparam));
      call.result = TRUE;
      call.handled = true;
      break;
    case WM_CTLCOLORSTATIC: {
      // Labels are transparent: the window's background shows behind them.
      // Read-only and disabled edits ask too; they paint their own
      // background, and a transparent one would leave old text behind.
      const Component* control =
          ComponentOfWindow(form, FromInteger<HWND>(static_cast<std::intptr_t>(call.lparam)));
      if (control == nullptr || control->GetNative().kind != Kind::kLabel) break;
      HDC dc = FromInteger<HDC>(static_cast<std::intptr_t>(call.wparam));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      call.result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      call.handled = true;
      break;
    }
    default:
      break;
  }
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = FromInteger<const CREATESTRUCTW*>(lparam);
    auto* form = static_cast<Form*>(create->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    form->GetNative().window = window;
  }
  auto* form = FromInteger<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  Call call{form, window, message, wparam, lparam};
  // No exception leaves a window procedure: the application's boundary
  // shows it, as for a handler.
  form->Owner().Guard([&call] { Handle(call); });
  return call.handled ? call.result : DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

void RegisterFormClass() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (GetClassInfoExW(instance, kFormClass, &existing)) return;
  WNDCLASSEXW form_class{};
  form_class.cbSize = sizeof(form_class);
  form_class.lpfnWndProc = FormProcedure;
  form_class.hInstance = instance;
  // The class outlives every Application (it is registered once per
  // process), so its icons are the system's shared copies, which nobody
  // destroys, not those of the application that happened to come first.
  form_class.hIcon =
      static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                    GetSystemMetrics(SM_CYICON), LR_SHARED));
  if (form_class.hIcon == nullptr) {
    form_class.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  }
  form_class.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON),
                                                     GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  form_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  form_class.lpszClassName = kFormClass;
  if (RegisterClassExW(&form_class) == 0) {
    throw std::runtime_error("The window class cannot be registered");
  }
}

void RestoreFocus(Form& form) {
  Form::Native& native = form.GetNative();
  HWND target = native.last_focus;
  if (target == nullptr || !IsWindow(target) || !IsChild(native.window, target) ||
      !IsWindowVisible(target) || !IsWindowEnabled(target)) {
    target = nullptr;
    for (HWND stop : native.tab_order) {
      if (IsWindowVisible(stop) && IsWindowEnabled(stop)) {
        target = stop;
        break;
      }
    }
  }
  if (target != nullptr) SetFocus(target);
}

std::vector<Form*>& AllForms() {
  static std::vector<Form*> forms;
  return forms;
}

Form* FormOfWindow(HWND window) {
  if (window == nullptr) return nullptr;
  HWND root = GetAncestor(window, GA_ROOT);
  for (Form* form : AllForms()) {
    if (form->GetNative().window == root) return form;
  }
  return nullptr;
}

Component* ComponentOfWindow(const Form& form, HWND window) {
  for (const auto& component : form.Components()) {
    if (component->GetNative().window == window) return component.get();
  }
  return nullptr;
}

}  // namespace win32

Form::Form(std::string layout) : layout_(std::move(layout)), native_(std::make_unique<Native>()) {
  win32::AllForms().push_back(this);
}

Form::~Form() {
  auto& forms = win32::AllForms();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  if (native_->window != nullptr) {
    // The window procedure must not reach this form while it is going.
    SetWindowLongPtrW(native_->window, GWLP_USERDATA, 0);
    DestroyWindow(native_->window);  // with its controls and its menu
  }
}

std::string Form::Caption() const { return win32::WindowText(native_->window); }

bool Form::Visible() const {
  return native_->window != nullptr && IsWindowVisible(native_->window);
}

Rect Form::Bounds() const {
  RECT frame{};
  GetWindowRect(native_->window, &frame);
  return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

Size Form::ClientSize() const {
  RECT client{};
  GetClientRect(native_->window, &client);
  return {client.right, client.bottom};
}

}  // namespace vorbix::gui
