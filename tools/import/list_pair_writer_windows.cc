// The list pair writer's system calls on Windows. MoveFileExW without
// MOVEFILE_REPLACE_EXISTING never replaces a file, as link() does not
// elsewhere.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/windows_text.h"
#include "tools/import/list_pair_steps.h"
#include "tools/import/list_pair_writer.h"
#include "tools/import/utf8_path.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using list_pair::Fail;

// "" when `succeeded`, else the reason the last call left.
std::string Outcome(BOOL succeeded) {
  return succeeded ? std::string() : SystemText(::GetLastError());
}

bool IsExistsError(DWORD error) {
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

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

}  // namespace

ListPairWriter::FileCalls ListPairWriter::SystemCalls() {
  FileCalls calls;
  calls.link = [](const fs::path& from, const fs::path& to) {
    return ::CreateHardLinkW(to.c_str(), from.c_str(), nullptr) != FALSE;
  };
  // bFailIfExists: a name that another program took meanwhile stays its own.
  calls.copy = [](const fs::path& from, const fs::path& to) {
    return ::CopyFileW(from.c_str(), to.c_str(), TRUE) != FALSE;
  };
  calls.rename = [](const fs::path& from, const fs::path& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(), kReplace) != FALSE;
  };
  calls.move = [](const fs::path& from, const fs::path& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
  };
  calls.unlink = [](const fs::path& path) { return ::DeleteFileW(path.c_str()) != FALSE; };
  return calls;
}

void ListPairWriter::OpenTemp(Target& target) {
  for (;;) {
    const fs::path temp = FreeName(folder_, PathText(target.path.filename()));
    // CREATE_NEW: the file is this writer's own, even should another program
    // pick the same name meanwhile.
    const HANDLE handle = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD error = ::GetLastError();
      if (IsExistsError(error)) continue;
      Fail(target.path, "cannot create a temporary file beside it", SystemText(error));
    }
    target.temp = temp;
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_WRONLY);
    target.file = fd < 0 ? nullptr : ::_fdopen(fd, "wb");
    if (target.file == nullptr) {
      if (fd < 0) {
        ::CloseHandle(handle);
      } else {
        ::_close(fd);
      }
      Fail(temp, "cannot open", SystemText(ERROR_TOO_MANY_OPEN_FILES));
    }
    return;
  }
}

// The C library's writes leave no reason of Windows' own.
std::string ListPairWriter::WriteError() { return SystemText(ERROR_WRITE_FAULT); }

void ListPairWriter::Complete(Target& target) {
  std::FILE* file = target.file;
  target.file = nullptr;
  bool flushed = std::fflush(file) == 0;
  DWORD error = flushed ? 0 : static_cast<DWORD>(ERROR_WRITE_FAULT);
  if (flushed && !::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file))))) {
    flushed = false;
    error = ::GetLastError();
  }
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) {
    Fail(target.temp, "cannot write", SystemText(flushed ? ERROR_WRITE_FAULT : error));
  }
}

std::string ListPairWriter::Replace(const fs::path& from, const fs::path& to) {
  if (!held_english_.empty() && to == held_english_) {
    // Putting the old English list back over the held new one: the new one
    // steps aside (readers find no list meanwhile), to be removed with the
    // temporary files.
    const fs::path aside = FreeName(folder_, PathText(to.filename()));
    if (!calls_.rename(to, aside)) return Outcome(FALSE);
    held_english_ = aside;
    english_.temp = aside;
  }
  if (!calls_.rename(from, to)) return Outcome(FALSE);
  if (from == held_english_) held_english_ = to;
  return "";
}

std::string ListPairWriter::Remove(const fs::path& path) { return Outcome(calls_.unlink(path)); }

// Readers open a list without sharing, so a list that one of them holds can
// be neither replaced nor moved away: a reader that opened the old English
// list makes the first rename fail, before anything is replaced. A file
// that the writer held itself could not be replaced either, so here the
// lock is only looked at, not kept.
bool ListPairWriter::Hold(const fs::path& path) {
  const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    ::CloseHandle(handle);
    return true;
  }
  const DWORD error = ::GetLastError();
  if (error == ERROR_FILE_NOT_FOUND) return true;
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return false;
  Fail(path, "cannot lock", SystemText(error));
}

// Opened for reading, so that a reader's open without sharing fails, and
// shared for deleting, so that it can still be moved.
void ListPairWriter::HoldNewEnglish() {
  const HANDLE handle =
      ::CreateFileW(english_.temp.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    Fail(english_.temp, "cannot lock", SystemText(::GetLastError()));
  }
  held_.push_back(reinterpret_cast<std::intptr_t>(handle));
  held_english_ = english_.temp;
}

void ListPairWriter::Release() {
  for (const std::intptr_t handle : held_) ::CloseHandle(reinterpret_cast<HANDLE>(handle));
  held_.clear();
  held_english_.clear();
}

// A hard link costs nothing, but not every file system has them (FAT on a
// USB stick, where a portable program may well live); a copy does as well.
// Without either nothing may be replaced, as the old list could not be put
// back.
bool ListPairWriter::KeepOld(const fs::path& path, const fs::path& backup) {
  if (!list_pair::Exists(path)) return false;
  constexpr std::string_view kCannotKeep = "cannot keep the old list to put back";
  if (calls_.link(path, backup)) return true;
  // A file that another program made at that name meanwhile is its own.
  if (IsExistsError(::GetLastError())) {
    Fail(path, kCannotKeep, PathText(backup) + " exists already");
  }
  if (calls_.copy(path, backup)) return true;
  const DWORD error = ::GetLastError();
  // What a copy cut short may have left.
  if (!IsExistsError(error)) ::DeleteFileW(backup.c_str());
  Fail(path, kCannotKeep, SystemText(error));
}

// MOVEFILE_WRITE_THROUGH has each move on the disk before it returns.
void ListPairWriter::SyncFolder() {}

void ListPairWriter::PlaceWithoutReplacing(const Target& target) {
  if (calls_.move(target.temp, target.path)) {
    if (target.temp == held_english_) held_english_ = target.path;
    return;
  }
  const DWORD error = ::GetLastError();
  if (IsExistsError(error)) list_pair::FailExists(target.path);
  Fail(target.path, "cannot move into place", SystemText(error));
}

}  // namespace vorbix
