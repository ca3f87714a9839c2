// The list pair writer's system calls on Windows. MoveFileExW without
// MOVEFILE_REPLACE_EXISTING never replaces a file: every move onto a name
// that must be free goes so.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/windows_text.h"
#include "tools/import/files/utf8_path.h"
#include "tools/import/pair/list_pair_steps.h"
#include "tools/import/pair/list_pair_writer.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using list_pair::Fail;

bool IsExistsError(DWORD error) {
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

// A name in `folder` that nothing has yet: ".<name>.XXXXXX". Another program
// may take it before it is used, so whatever makes the file there must not
// replace one.
fs::path FreeName(const fs::path& folder, std::string_view name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (;;) {
    std::string suffix(6, 'x');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    fs::path candidate = folder / Utf8Path("." + std::string(name) + "." + suffix);
    if (!list_pair::Exists(candidate)) return candidate;
  }
}

bool FlushToDisk(const fs::path& path) {
  const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const BOOL flushed = ::FlushFileBuffers(handle);
  const DWORD error = ::GetLastError();
  ::CloseHandle(handle);
  ::SetLastError(error);
  return flushed != FALSE;
}

// Creates `path`, which must not exist, for writing, and keeps a second
// handle on it in `hold`: readers, which share nothing, cannot open the file
// while that is open, and a later import sees it in use. Both handles share
// deleting, so that the file can still be moved. Null, with the last error
// set, when it cannot be made.
std::FILE* CreateHeld(const fs::path& path, std::intptr_t& hold) {
  const HANDLE handle =
      ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  const HANDLE held = ::CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const int fd = held == INVALID_HANDLE_VALUE
                     ? -1
                     : ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_WRONLY);
  std::FILE* file = fd < 0 ? nullptr : ::_fdopen(fd, "wb");
  if (file == nullptr) {
    const DWORD error = held == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_TOO_MANY_OPEN_FILES;
    if (fd >= 0) {
      ::_close(fd);
    } else {
      ::CloseHandle(handle);
    }
    if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
    ::DeleteFileW(path.c_str());
    ::SetLastError(error);
    return nullptr;
  }
  hold = reinterpret_cast<std::intptr_t>(held);
  return file;
}

}  // namespace

ListPairWriter::FileCalls ListPairWriter::SystemCalls() {
  FileCalls calls;
  calls.link = [](const fs::path& from, const fs::path& to) {
    return ::CreateHardLinkW(to.c_str(), from.c_str(), nullptr) != FALSE;
  };
  // bFailIfExists: a name that another program took meanwhile stays its own.
  calls.copy = [](const fs::path& from, const fs::path& to) {
    return ::CopyFileW(from.c_str(), to.c_str(), TRUE) != FALSE && FlushToDisk(to);
  };
  calls.rename = [](const fs::path& from, const fs::path& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  };
  calls.move = [](const fs::path& from, const fs::path& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
  };
  calls.unlink = [](const fs::path& path) { return ::DeleteFileW(path.c_str()) != FALSE; };
  // The C library's writes leave no reason of Windows' own.
  calls.write = [](std::FILE* file, std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return true;
    ::SetLastError(ERROR_WRITE_FAULT);
    return false;
  };
  calls.sync = [](std::FILE* file) {
    if (std::fflush(file) != 0) {
      ::SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    return ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)))) != FALSE;
  };
  // MOVEFILE_WRITE_THROUGH has each move on the disk before it returns.
  calls.sync_folder = [](const fs::path&) { return true; };
  return calls;
}

void ListPairWriter::OpenTemp(Target& target) {
  for (;;) {
    const fs::path temp = FreeName(folder_, PathText(target.path.filename()));
    std::intptr_t hold = 0;
    if (std::FILE* file = CreateHeld(temp, hold)) {
      held_.push_back(hold);
      target.temp = temp;
      target.file = file;
      return;
    }
    // Another program took the name meanwhile.
    const DWORD error = ::GetLastError();
    if (!IsExistsError(error)) {
      Fail(target.path, "cannot create a temporary file beside it", SystemText(error));
    }
  }
}

std::FILE* ListPairWriter::CreateMarker(const fs::path& path) {
  std::intptr_t hold = 0;
  std::FILE* file = CreateHeld(path, hold);
  if (file == nullptr) {
    const DWORD error = ::GetLastError();
    if (IsExistsError(error)) {
      Fail(path, "another import is replacing the word lists", "wait for it, then import again");
    }
    Fail(path, "cannot create", SystemText(error));
  }
  marker_hold_ = hold;
  return file;
}

std::string ListPairWriter::LastError() { return SystemText(::GetLastError()); }

bool ListPairWriter::LastErrorIsExists() { return IsExistsError(::GetLastError()); }

// Readers open a list without sharing, so a list that one of them holds can
// be neither replaced nor moved away: a reader that opened the old English
// list makes the first rename fail, before anything is replaced. A file
// that the writer held itself could not be replaced either, so here the
// lock is only looked at, not kept. Access is denied to a file that is about
// to go, which its import is removing.
bool ListPairWriter::Hold(const fs::path& path) {
  const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    ::CloseHandle(handle);
    return true;
  }
  const DWORD error = ::GetLastError();
  if (error == ERROR_FILE_NOT_FOUND) return true;
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
      error == ERROR_ACCESS_DENIED) {
    return false;
  }
  Fail(path, "cannot lock", SystemText(error));
}

void ListPairWriter::LetGo(std::intptr_t hold) { ::CloseHandle(reinterpret_cast<HANDLE>(hold)); }

}  // namespace vorbix
