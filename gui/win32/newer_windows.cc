#include "gui/win32/newer_windows.h"

namespace vorbix::gui::win32 {
namespace {

// What a test pretends, on the thread of the windows.
struct Pretended {
  OlderWindowsForTesting::Find find = nullptr;  // null: Windows' own answers
  bool high_quality_cubic = true;
};

Pretended& Pretending() {
  static Pretended pretended;
  return pretended;
}

}  // namespace

void* SystemFunction(const wchar_t* dll, const char* name) {
  if (Pretending().find != nullptr) return Pretending().find(dll, name);
  HMODULE module = GetModuleHandleW(dll);
  // From the system folder only, never from the program's or the current
  // folder, where anyone could have put a DLL of that name. Windows 7 SP1
  // without the update that brought this flag refuses it; it has none of
  // the DLLs looked up here anyway.
  if (module == nullptr) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return nullptr;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  return reinterpret_cast<void*>(GetProcAddress(module, name));
}

bool MayScaleWithHighQualityCubic() { return Pretending().high_quality_cubic; }

OlderWindowsForTesting::OlderWindowsForTesting(Find find, bool high_quality_cubic) {
  Pretending() = {find, high_quality_cubic};
}

OlderWindowsForTesting::~OlderWindowsForTesting() { Pretending() = {}; }

}  // namespace vorbix::gui::win32
