// Tells what a window of the program shows, for the end-to-end test that
// drives vorbix.exe from outside as a person would: run under Wine beside
// the program, it prints the top-level window with the given title (its
// place, size and whether it takes input) and the text of each of its
// controls, in UTF-8, one line each. When there is no such window it prints
// "no window" and exits with 1: a test that waits for a window to close
// tells that answer from a failure of Wine or of this program.
//   window_texts.exe <title>
#include <windows.h>
// windows.h must come first.
#include <shellapi.h>

#include <string>

#include "platform/windows_text.h"

namespace {

// Another process's controls give their text only through WM_GETTEXT.
std::wstring TextOf(HWND window) {
  const auto length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied = static_cast<int>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

void Print(const std::string& line) {
  std::string out = line + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written,
            nullptr);
}

std::string Escaped(const std::wstring& text) {
  std::string out;
  for (const char c : vorbix::Narrow(text)) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM /*unused*/) {
  wchar_t name[64] = {};
  GetClassNameW(control, name, 64);
  Print("control " + vorbix::Narrow(name) + " " + Escaped(TextOf(control)));
  return TRUE;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count != 2) {
    Print("usage: window_texts.exe <title>");
    return 2;
  }
  HWND window = FindWindowW(nullptr, arguments[1]);
  if (window == nullptr || !IsWindowVisible(window)) {
    Print("no window");
    return 1;
  }
  RECT frame{};
  GetWindowRect(window, &frame);
  Print("frame " + std::to_string(frame.left) + " " + std::to_string(frame.top) + " " +
        std::to_string(frame.right - frame.left) + " " + std::to_string(frame.bottom - frame.top));
  Print("desktop " + std::to_string(GetSystemMetrics(SM_CXVIRTUALSCREEN)) + " " +
        std::to_string(GetSystemMetrics(SM_CYVIRTUALSCREEN)));
  Print(std::string("enabled ") + (IsWindowEnabled(window) ? "1" : "0"));
  EnumChildWindows(window, PrintControl, 0);
  return 0;
}
