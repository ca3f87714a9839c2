// vorbix.exe as a screen reader meets it, from a process of its own, through
// Active Accessibility: the main window found by its title, the word box by
// its name "Word", a word set through the box's value and its entry read from
// the result area's, and a word that is missing.
//
//   screen_reader_client.exe <vorbix.exe>
//
// The program runs in a temporary folder that holds a small pair of lists;
// it is asked to close at the end and must end with exit code 0. Every wait
// is for a condition, within a bound. Exit code 0 when everything held.
//
// Under Wine a menu belongs to the process that made it: another process can
// reach neither the menu bar's accessible object (OBJID_MENU is not
// implemented) nor the menu, so About cannot be chosen from here; what a
// screen reader hears of About is win32_backend_test's (AccessibilityTest).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h must come first.
#include <oleacc.h>
#include <shellapi.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/win32/accessible_self.h"

namespace {

using vorbix::testing::win32_test::Self;

constexpr wchar_t kTitle[] = L"Vorbix Dictionary for English-Turkish";
constexpr auto kBound = std::chrono::seconds(30);

int failures = 0;

void Fail(const std::string& what) {
  std::fprintf(stderr, "screen_reader_client: %s\n", what.c_str());
  ++failures;
}

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

// Asks `probe` until it holds, within the bound.
bool Until(const std::function<bool()>& probe) {
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  while (!probe()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// An accessible object, released with it.
class Object {
 public:
  explicit Object(IAccessible* accessible = nullptr) : accessible_(accessible) {}
  Object(Object&& other) noexcept : accessible_(other.accessible_) { other.accessible_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  Object& operator=(Object&& other) noexcept {
    std::swap(accessible_, other.accessible_);
    return *this;
  }
  ~Object() {
    if (accessible_ != nullptr) accessible_->Release();
  }

  static Object OfWindow(HWND window) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
      return Object();
    }
    return Object(accessible);
  }

  explicit operator bool() const { return accessible_ != nullptr; }

  std::string Name() const { return Text(&IAccessible::get_accName); }
  std::string Value() const { return Text(&IAccessible::get_accValue); }
  long Role() const {
    VARIANT role;
    VariantInit(&role);
    const long value =
        accessible_->get_accRole(Self(), &role) == S_OK && role.vt == VT_I4 ? role.lVal : -1;
    VariantClear(&role);
    return value;
  }
  bool SetValue(const std::wstring& value) const {
    BSTR text = SysAllocString(value.c_str());
    const HRESULT result = accessible_->put_accValue(Self(), text);
    SysFreeString(text);
    return result == S_OK;
  }

  // The windows inside this one, each as its own accessible object, as a
  // screen reader walks them: the children that the object names, and for
  // each its window's object.
  std::vector<Object> ChildWindows() const {
    std::vector<Object> found;
    LONG count = 0;
    if (accessible_->get_accChildCount(&count) != S_OK || count <= 0) return found;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG got = 0;
    if (FAILED(AccessibleChildren(accessible_, 0, count, children.data(), &got))) return found;
    for (LONG i = 0; i < got; ++i) {
      VARIANT& child = children[static_cast<std::size_t>(i)];
      if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
        IAccessible* window_object = nullptr;
        HWND window = nullptr;
        if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&window_object))) &&
            SUCCEEDED(WindowFromAccessibleObject(window_object, &window)) && window != nullptr) {
          Object object = OfWindow(window);
          if (object) found.push_back(std::move(object));
        }
        if (window_object != nullptr) window_object->Release();
      }
      VariantClear(&child);
    }
    return found;
  }

 private:
  using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
  std::string Text(TextGetter getter) const {
    BSTR text = nullptr;
    std::string value = "(none)";
    if ((accessible_->*getter)(Self(), &text) == S_OK && text != nullptr) value = Narrow(text);
    SysFreeString(text);
    return value;
  }

  IAccessible* accessible_;
};

// The text control named `name` inside `window`, or none.
Object FindText(const Object& window, const std::string& name) {
  std::vector<Object> children = window.ChildWindows();
  Object text;
  for (Object& child : children) {
    if (child.Role() == ROLE_SYSTEM_TEXT && child.Name() == name) {
      text = std::move(child);
      break;
    }
  }
  return text;
}

// The result area's lines without the line ends.
std::string Entry(const Object& result) {
  std::string value = result.Value();
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

void Drive(HWND main) {
  const Object window = Object::OfWindow(main);
  if (!window) return Fail("the main window has no accessible object");
  if (window.Name() != Narrow(kTitle)) Fail("the main window is named " + window.Name());
  if (window.Role() == ROLE_SYSTEM_DIALOG) Fail("the main window says it is a dialog");

  Object word;
  Object result;
  if (!Until([&] {
        word = FindText(window, "Word");
        result = FindText(window, "Result");
        return word && result;
      })) {
    return Fail("no text named Word and Result in the main window");
  }
  const struct {
    const wchar_t* typed;
    const char* entry;
  } cases[] = {{L"app", "elma"}, {L"çiç", "flower (çiçek)"}, {L"missing", ""}};
  for (const auto& c : cases) {
    if (!word.SetValue(c.typed)) {
      Fail("the word box takes no value");
      continue;
    }
    if (!Until([&] { return Entry(result) == c.entry; })) {
      Fail(Narrow(c.typed) + " shows \"" + Entry(result) + "\", not \"" + c.entry + "\"");
    }
  }
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count != 2) {
    std::fprintf(stderr, "usage: screen_reader_client.exe <vorbix.exe>\n");
    return 2;
  }
  std::wstring program = arguments[1];
  LocalFree(arguments);
  // Under Wine a Unix path names the file through drive Z:.
  if (!program.empty() && program[0] == L'/') {
    for (wchar_t& c : program) {
      if (c == L'/') c = L'\\';
    }
    program = L"Z:" + program;
  }
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;

  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("vorbix-screen-reader-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder / "share");
  std::ofstream(folder / "share" / "english", std::ios::binary) << "apple\nbook\n\xC3\xA7i\xC3\xA7"
                                                                   "ek\n";
  std::ofstream(folder / "share" / "turkish", std::ios::binary)
      << "elma\nkitap\nflower (\xC3\xA7i\xC3\xA7"
         "ek)\n";

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + program + L"\"";
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.wstring().c_str(), &startup, &process)) {
    Fail("vorbix.exe cannot be started");
  } else {
    HWND main = nullptr;
    if (!Until([&] {
          main = FindWindowW(nullptr, kTitle);
          return main != nullptr && IsWindowVisible(main);
        })) {
      Fail("no window titled as the main window");
    } else {
      Drive(main);
      PostMessageW(main, WM_CLOSE, 0, 0);
    }
    DWORD exit_code = 1;
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
      Fail("vorbix.exe did not end when asked to");
      TerminateProcess(process.hProcess, 1);
      WaitForSingleObject(process.hProcess, 30000);
    } else if (!GetExitCodeProcess(process.hProcess, &exit_code) || exit_code != 0) {
      Fail("vorbix.exe ended with " + std::to_string(exit_code));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  std::filesystem::remove_all(folder, error);
  CoUninitialize();
  if (failures == 0) std::printf("screen_reader_client: passed\n");
  return failures == 0 ? 0 : 1;
}
