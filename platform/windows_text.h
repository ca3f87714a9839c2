#ifndef VORBIX_PLATFORM_WINDOWS_TEXT_H_
#define VORBIX_PLATFORM_WINDOWS_TEXT_H_

// Windows only: text is UTF-8 inside the program and UTF-16 only where it
// meets a Win32 call; every crossing, in every layer, goes through these.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace vorbix {

// `utf8` as UTF-16; nullopt for bytes that are not UTF-8, which would
// otherwise name some other file or folder than the one asked for.
std::optional<std::wstring> WidenExact(std::string_view utf8);

// `utf8` as UTF-16, where bytes that are not UTF-8 become U+FFFD: for text
// that is shown, which must show whatever it holds.
std::wstring WidenReplacing(std::string_view utf8);

// `wide` as UTF-8; a lone surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view wide);

// The full path of the running program's file, in UTF-8; empty when Windows
// cannot tell it.
std::string RunningProgramPath();

// Windows' own text for `error`, without the trailing full stop and line
// break, so that it reads well after a colon; "System error N" when Windows
// has none.
std::string SystemText(DWORD error);

}  // namespace vorbix

#endif  // VORBIX_PLATFORM_WINDOWS_TEXT_H_
