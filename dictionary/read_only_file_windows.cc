#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "dictionary/io_error.h"
#include "dictionary/native_path.h"
#include "dictionary/read_only_file.h"
#include "platform/windows_text.h"

namespace vorbix {
namespace {

// The same short texts as on Linux, so that a message means the same on both.
[[noreturn]] void ThrowError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      throw IOError(io_text::kFileNotFound);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
      throw IOError(io_text::kInvalidFilename);
    // A folder opened as a file is refused with ERROR_ACCESS_DENIED, as on
    // Linux; ERROR_SHARING_VIOLATION is a file that another open holds.
    case ERROR_ACCESS_DENIED:
      throw IOError(io_text::kAccessDenied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      throw IOError(io_text::kAccessDenied, IOError::Cause::kHeldByAnotherProgram);
    default:
      throw IOError(SystemText(error));
  }
}

}  // namespace

void ReadOnlyFile::Open(const std::string& path) {
  Close();
  const std::string native = NativePath(path);
  // Bytes that are not UTF-8 would name some other file.
  const std::optional<std::wstring> wide = WidenExact(native);
  if (!wide) throw IOError(io_text::kInvalidFilename);
  // Share mode 0: no other open of the file succeeds while this one lasts,
  // in this process or another.
  HANDLE handle = ::CreateFileW(wide->c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowError(::GetLastError());
  // A device (NUL, CON, COM1 under any folder) or a pipe may never end, or
  // cannot be read again from its start: only a file on a disk is a list.
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    throw IOError(io_text::kNotARegularFile);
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

void ReadOnlyFile::Seek(std::uint64_t offset) {
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(offset);
  if (!::SetFilePointerEx(static_cast<HANDLE>(handle_), to, nullptr, FILE_BEGIN)) {
    ThrowError(::GetLastError());
  }
}

FileIdentity ReadOnlyFile::Identity() const { return {}; }

std::optional<FileIdentity> ReadOnlyFile::IdentityOf(const std::string&) { return FileIdentity{}; }

std::uint64_t ReadOnlyFile::Size() const {
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(static_cast<HANDLE>(handle_), &size)) ThrowError(::GetLastError());
  return static_cast<std::uint64_t>(size.QuadPart);
}

void ReadOnlyFile::Close() {
  if (handle_ != nullptr) ::CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
}

}  // namespace vorbix
