/*
 * Converts text between UTF-8 and UTF-16 and asks Windows for error messages and the program's
 * path. Each conversion calls Win32 twice, first to measure and then to fill a string of that
 * size. Both widening functions share ToWide and differ in the flags they pass; the two queries
 * return their text through Narrow.
 */
#include "platform/windows_text.h"

#include <climits>
#include <stdexcept>

namespace vorbix {
namespace {

// The conversions take an int length.
int CheckedLength(std::size_t length) {
  // A larger size could turn negative in the cast, and -1 makes Win32 look for a terminator that a
  // view need not have.
  if (length > static_cast<std::size_t>(INT_MAX)) throw std::length_error("Text too long");
  return static_cast<int>(length);
}

std::optional<std::wstring> ToWide(std::string_view utf8, DWORD flags) {
  // Win32 fails on a length of 0, which would make empty text look like invalid UTF-8.
  if (utf8.empty()) return std::wstring();
  const int length = CheckedLength(utf8.size());
  const int size = ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, wide.data(), size);
  return wide;
}

}  // namespace

std::optional<std::wstring> WidenExact(std::string_view utf8) {
  return ToWide(utf8, MB_ERR_INVALID_CHARS);
}

std::wstring WidenReplacing(std::string_view utf8) {
  std::optional<std::wstring> wide = ToWide(utf8, 0);
  return wide ? std::move(*wide) : std::wstring();
}

std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int length = CheckedLength(wide.size());
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::string SystemText(DWORD error) {
  wchar_t* text = nullptr;
  // Windows allocates the buffer and stores its address in text, hence the cast and LocalFree.
  // Inserts such as %1 stay unexpanded, as no arguments are passed.
  const DWORD size = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string result = size > 0 ? Narrow(std::wstring_view(text, size)) : std::string();
  if (text != nullptr) ::LocalFree(text);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r' ||
                             result.back() == ' ' || result.back() == '.')) {
    result.pop_back();
  }
  return result.empty() ? "System error " + std::to_string(error) : result;
}

std::string RunningProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    // A cut-off path returns the full buffer size, so only a smaller length proves a fit: 300
    // characters give 260 first, then 300 in a buffer of 520.
    if (length < path.size()) {
      path.resize(length);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace vorbix
