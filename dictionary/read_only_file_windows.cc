#include <windows.h>

#include <algorithm>
#include <string>

#include "dictionary/io_error.h"
#include "dictionary/read_only_file.h"

namespace vorbix {
namespace {

// Paths are UTF-8 inside the program; Windows takes them as UTF-16.
std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, 0);
  if (size <= 0) throw IOError("Invalid filename");
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), size);
  return wide;
}

std::string Narrow(const wchar_t* wide, int length) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// Windows' own text for a failure the file layer has no short text for, in
// UTF-8 like every other text of the program.
std::string SystemText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD size = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string result = size > 0 ? Narrow(text, static_cast<int>(size)) : std::string();
  if (text != nullptr) ::LocalFree(text);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r' ||
                             result.back() == ' ' || result.back() == '.')) {
    result.pop_back();
  }
  return result.empty() ? "System error " + std::to_string(error) : result;
}

// The same short texts as on Linux, so that a message means the same on both.
[[noreturn]] void ThrowError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      throw IOError("File not found");
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
      throw IOError("Invalid filename");
    // A folder opened as a file is refused with ERROR_ACCESS_DENIED, as on
    // Linux; ERROR_SHARING_VIOLATION is a file that another open holds.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      throw IOError("Access denied");
    default:
      throw IOError(SystemText(error));
  }
}

}  // namespace

void ReadOnlyFile::Open(const std::string& path) {
  Close();
  std::string native = path;
  std::replace(native.begin(), native.end(), '/', '\\');
  // Share mode 0: no other open of the file succeeds while this one lasts,
  // in this process or another.
  HANDLE handle = ::CreateFileW(Widen(native).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowError(::GetLastError());
  // A device (NUL, CON, COM1 under any folder) or a pipe may never end, or
  // cannot be read again from its start: only a file on a disk is a list.
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    throw IOError("Not a regular file");
  }
  handle_ = handle;
}

bool ReadOnlyFile::IsOpen() const { return handle_ != nullptr; }

std::size_t ReadOnlyFile::Read(char* into, std::size_t size) {
  DWORD got = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (!::ReadFile(static_cast<HANDLE>(handle_), into, wanted, &got, nullptr)) {
    ThrowError(::GetLastError());
  }
  return got;
}

void ReadOnlyFile::Close() {
  if (handle_ != nullptr) ::CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
}

}  // namespace vorbix
