// The keyboard of a form works as in a dialog: Tab moves the focus along the
// tab order, Enter clicks the default button, and a button's accelerator
// letter clicks it. Done here rather than by IsDialogMessage, which would
// also turn Escape into a cancel command and let Enter with Shift or Ctrl
// click the default button.
#include <cctype>

#include "gui/win32/native.h"

namespace vorbix::gui::win32 {
namespace {

using Kind = Component::Native::Kind;

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

BitBtn* Button(const Form& form, bool (*matches)(const BitBtn&, WPARAM), WPARAM key) {
  for (const auto& component : form.Components()) {
    const Component::Native& native = component->GetNative();
    if (native.kind != Kind::kBitBtn) continue;
    if (!IsWindowVisible(native.window) || !IsWindowEnabled(native.window)) continue;
    auto* button = static_cast<BitBtn*>(component.get());
    if (matches(*button, key)) return button;
  }
  return nullptr;
}

bool IsDefaultButton(const BitBtn& button, WPARAM /*key*/) { return button.IsDefault(); }

// "&OK" has O as its accelerator; "&&" is a plain "&".
bool HasAccelerator(const BitBtn& button, WPARAM key) {
  const std::string caption = button.Caption();
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return std::toupper(static_cast<unsigned char>(caption[i + 1])) == static_cast<int>(key);
  }
  return false;
}

// As the button tells its window when it is clicked.
void Press(const Form& form, const BitBtn& button) {
  const Component::Native& native = button.GetNative();
  SendMessageW(form.GetNative().window, WM_COMMAND, MAKEWPARAM(native.command_id, BN_CLICKED),
               reinterpret_cast<LPARAM>(native.window));
}

void MoveFocus(Form& form, HWND from, bool backwards) {
  std::vector<HWND> stops;
  for (HWND stop : form.GetNative().tab_order) {
    if (IsWindowVisible(stop) && IsWindowEnabled(stop)) stops.push_back(stop);
  }
  if (stops.empty()) return;
  std::size_t next = 0;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (stops[i] != from) continue;
    next = backwards ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
    break;
  }
  HWND target = stops[next];
  const Component* component = ComponentOfWindow(form, target);
  form.GetNative().last_focus = target;
  SetFocus(target);
  // A word box reached by Tab has its text selected, ready to be typed over.
  if (component != nullptr && component->GetNative().kind == Kind::kEdit) {
    SendMessageW(target, EM_SETSEL, 0, -1);
  }
}

bool IsLetterOrDigit(WPARAM key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

}  // namespace

bool HandleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  Form* form = FormOfWindow(message.hwnd);
  if (form == nullptr) return false;
  const Component* focus = ComponentOfWindow(*form, message.hwnd);
  const Kind focus_kind = focus != nullptr ? focus->GetNative().kind : Kind::kComponent;
  const bool takes_text = focus_kind == Kind::kEdit || focus_kind == Kind::kMemo;
  const bool shift = Down(VK_SHIFT);
  const bool ctrl = Down(VK_CONTROL);
  const WPARAM key = message.wParam;

  if (message.message == WM_SYSKEYDOWN) {
    // Alt with a letter or digit: the button whose accelerator it is.
    if (!IsLetterOrDigit(key) || shift || ctrl) return false;
    BitBtn* button = Button(*form, HasAccelerator, key);
    if (button == nullptr) return false;
    Press(*form, *button);
    return true;
  }

  switch (key) {
    case VK_TAB:
      if (ctrl || Down(VK_MENU)) return false;
      if (focus_kind == Kind::kMemo && !focus->GetNative().tab_changes_focus) return false;
      MoveFocus(*form, message.hwnd, shift);
      return true;
    case VK_RETURN: {
      if (focus_kind == Kind::kMemo) return false;  // a new line
      if (shift || ctrl) return true;               // nothing
      BitBtn* button = Button(*form, IsDefaultButton, key);
      if (button == nullptr) return false;
      Press(*form, *button);
      return true;
    }
    default:
      break;
  }
  if (IsLetterOrDigit(key) && !takes_text && !shift && !ctrl) {
    BitBtn* button = Button(*form, HasAccelerator, key);
    if (button == nullptr) return false;
    Press(*form, *button);
    return true;
  }
  return false;
}

}  // namespace vorbix::gui::win32
