// UTF-8 inside the program, UTF-16 only where Win32 takes or gives text.
#include "gui/win32/native.h"
#include "platform/windows_text.h"

namespace vorbix::gui::win32 {

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return Narrow(text);
}

}  // namespace vorbix::gui::win32
