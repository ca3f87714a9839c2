#ifndef VORBIX_GUI_WIN32_NEWER_WINDOWS_H_
#define VORBIX_GUI_WIN32_NEWER_WINDOWS_H_

// The programs are built for Windows 7 SP1, whose headers declare nothing
// newer: what Windows 8.1 and 10 add (each window's and monitor's DPI, fonts
// and frames for a DPI, finer picture scaling) is looked up here while the
// program runs, and the caller does without it where it is missing.
#include "gui/win32/native.h"

namespace vorbix::gui::win32 {

// The function `name` of `dll`, a DLL of Windows' system folder, or null
// where this Windows has none. A DLL that is not loaded yet is loaded from
// the system folder only, once, and stays.
void* SystemFunction(const wchar_t* dll, const char* name);

template <typename Function>
Function SystemFunction(const wchar_t* dll, const char* name) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  return reinterpret_cast<Function>(SystemFunction(dll, name));
}

// Whether the imaging component may be asked for its high-quality cubic
// scaling (Windows 10); where it is not, or refuses, Fant's method serves.
bool MayScaleWithHighQualityCubic();

// For tests, which show how the program runs on older Windows: while an
// object of this class lives, `find` (not null) answers SystemFunction's
// lookups, null for what that Windows lacks, and `high_quality_cubic` says
// whether the imaging component has that scaling.
class OlderWindowsForTesting {
 public:
  using Find = void* (*)(const wchar_t* dll, const char* name);
  OlderWindowsForTesting(Find find, bool high_quality_cubic);
  ~OlderWindowsForTesting();
  OlderWindowsForTesting(const OlderWindowsForTesting&) = delete;
  OlderWindowsForTesting& operator=(const OlderWindowsForTesting&) = delete;
};

}  // namespace vorbix::gui::win32

#endif  // VORBIX_GUI_WIN32_NEWER_WINDOWS_H_
