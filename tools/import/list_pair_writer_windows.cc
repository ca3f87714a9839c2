// The list pair writer's system calls on Windows. MoveFileExW without
// MOVEFILE_REPLACE_EXISTING never replaces a file, as link() does not
// elsewhere.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <random>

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

// A name beside `path` that nothing has: ".<name>.XXXXXX".
fs::path FreeName(const fs::path& folder, const std::string& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (;;) {
    std::string suffix(6, 'x');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    fs::path candidate = folder / Utf8Path("." + name + "." + suffix);
    if (!list_pair::Exists(candidate)) return candidate;
  }
}

constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

}  // namespace

// The test seam stands for POSIX calls; Windows' own are made directly.
ListPairWriter::FileCalls ListPairWriter::SystemCalls() { return {}; }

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
  return Outcome(::MoveFileExW(from.c_str(), to.c_str(), kReplace));
}

std::string ListPairWriter::Remove(const fs::path& path) {
  return Outcome(::DeleteFileW(path.c_str()));
}

// A hard link costs nothing, but not every file system has them (FAT on a
// USB stick, where a portable program may well live); a copy does as well.
// Without either nothing may be replaced, as the old list could not be put
// back.
fs::path ListPairWriter::KeepOldEnglish() {
  if (!list_pair::Exists(english_.path)) return {};
  const fs::path backup = FreeName(folder_, "english.old");
  if (::CreateHardLinkW(backup.c_str(), english_.path.c_str(), nullptr)) return backup;
  // bFailIfExists: a name that another program took meanwhile stays its own.
  if (::CopyFileW(english_.path.c_str(), backup.c_str(), TRUE)) return backup;
  const DWORD error = ::GetLastError();
  // What a copy cut short may have left.
  if (!IsExistsError(error)) ::DeleteFileW(backup.c_str());
  Fail(english_.path, "cannot keep the old list to put back", SystemText(error));
}

void ListPairWriter::PlaceWithoutReplacing(const Target& target) {
  if (::MoveFileExW(target.temp.c_str(), target.path.c_str(), MOVEFILE_WRITE_THROUGH)) return;
  const DWORD error = ::GetLastError();
  if (IsExistsError(error)) list_pair::FailExists(target.path);
  Fail(target.path, "cannot move into place", SystemText(error));
}

}  // namespace vorbix
