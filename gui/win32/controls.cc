// The controls' members that reach their windows.
#include <stdexcept>

#include "gui/win32/native.h"

namespace vorbix::gui {
namespace {

// Input reaches a control only while it and its window take input.
bool TakesInput(HWND window) {
  return window != nullptr && IsWindowEnabled(window) &&
         IsWindowEnabled(GetAncestor(window, GA_ROOT));
}

}  // namespace

Component::Component(Form& form, std::string name, std::unique_ptr<Native> native)
    : form_(&form), name_(std::move(name)), native_(std::move(native)) {}

// The control's window goes with its form's window.
Component::~Component() = default;

Rect Control::Bounds() const {
  HWND window = GetNative().window;
  RECT area{};
  GetWindowRect(window, &area);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&area), 2);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

bool Control::Visible() const { return IsWindowVisible(GetNative().window) != FALSE; }

bool Control::Focused() const { return GetFocus() == GetNative().window; }

void Control::SetFocus() {
  HWND window = GetNative().window;
  Owner().GetNative().last_focus = window;
  ::SetFocus(window);
}

std::string Label::Caption() const { return win32::WindowText(GetNative().window); }

void Label::SetCaption(std::string_view caption) {
  SetWindowTextW(GetNative().window, WidenReplacing(caption).c_str());
}

std::string Edit::Text() const { return win32::WindowText(GetNative().window); }

void Edit::SetText(std::string_view text) {
  if (Text() == text) return;
  Native& native = GetNative();
  // The control may or may not report a change that the program makes; the
  // event is raised here, once.
  native.quiet = true;
  SetWindowTextW(native.window, WidenReplacing(text).c_str());
  native.quiet = false;
  Changed();
}

void Memo::Clear() { SetWindowTextW(GetNative().window, L""); }

void Memo::AddLine(std::string_view line) {
  HWND window = GetNative().window;
  std::wstring text = WidenReplacing(win32::WindowText(window));
  std::wstring added = WidenReplacing(line);
  // The control would end the text at a NUL: show it as a replacement
  // character instead of losing the rest of the line (gui/controls.h).
  for (wchar_t& unit : added) {
    if (unit == L'\0') unit = 0xFFFD;
  }
  text += added;
  text += L"\r\n";
  SetWindowTextW(window, text.c_str());
  // The view and the caret go to the text's start.
  SendMessageW(window, EM_SETSEL, 0, 0);
  SendMessageW(window, EM_SCROLLCARET, 0, 0);
}

std::vector<std::string> Memo::Lines() const {
  const std::string text = win32::WindowText(GetNative().window);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string BitBtn::Caption() const { return win32::WindowText(GetNative().window); }

BitBtn::Kind BitBtn::GetKind() const { return GetNative().button_kind; }

ModalResult BitBtn::GetModalResult() const { return GetNative().modal_result; }

bool BitBtn::IsDefault() const { return GetNative().is_default; }

void BitBtn::Click() {
  HWND window = GetNative().window;
  if (TakesInput(window)) SendMessageW(window, BM_CLICK, 0, 0);
}

Size Image::PictureSize() const { return GetNative().picture.size; }

std::string MenuItem::Caption() const { return GetNative().caption; }

void MenuItem::Click() {
  const Native& native = GetNative();
  HWND window = Owner().GetNative().window;
  if (!TakesInput(window)) return;
  if (native.kind == Native::Kind::kCommand) {
    // As the menu sends it when the command is chosen.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(native.command_id, 0), 0);
  } else {
    Clicked();
  }
}

}  // namespace vorbix::gui
