#include <windows.h>

#include <algorithm>
#include <string>

#include "dictionary/io_error.h"
#include "dictionary/read_only_file.h"

namespace vorbix {
namespace {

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

std::string SystemText(DWORD error) {
  char* text = nullptr;
  const DWORD size = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string result = size > 0 ? std::string(text, size) : "System error " + std::to_string(error);
  if (text != nullptr) ::LocalFree(text);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) result.pop_back();
  return result;
}

[[noreturn]] void ThrowError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      throw IOError("File not found");
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      throw IOError("Invalid filename");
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
  // Share mode 0: no other open of the file succeeds while this one lasts.
  HANDLE handle = ::CreateFileW(Widen(native).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowError(::GetLastError());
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
