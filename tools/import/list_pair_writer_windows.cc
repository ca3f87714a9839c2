// ListPairWriter on Windows: the same steps as on POSIX systems, with
// Windows' own calls where those differ. MoveFileExW without
// MOVEFILE_REPLACE_EXISTING never replaces a file, as link() does not there.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <random>
#include <system_error>

#include "tools/import/import_error.h"
#include "tools/import/list_pair_writer.h"
#include "tools/import/utf8_path.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

std::string SystemText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD size = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string result;
  if (size > 0) {
    result = PathText(fs::path(std::wstring(text, size)));
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' ||
                               result.back() == ' ' || result.back() == '.')) {
      result.pop_back();
    }
  }
  if (text != nullptr) ::LocalFree(text);
  return result.empty() ? "system error " + std::to_string(error) : result;
}

[[noreturn]] void Fail(const fs::path& path, std::string_view what, DWORD error) {
  throw ImportError(ErrorAt(PathText(path), 0, std::string(what) + ": " + SystemText(error)));
}

[[noreturn]] void FailExists(const fs::path& path) {
  throw ImportError(
      ErrorAt(PathText(path), 0, "already exists (give --force to replace the word lists)"));
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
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
    if (!Exists(candidate)) return candidate;
  }
}

}  // namespace

// The test seam stands for POSIX calls; Windows' own are made directly.
ListPairWriter::FileCalls ListPairWriter::SystemCalls() { return {}; }

ListPairWriter::ListPairWriter(fs::path folder, bool replace, FileCalls calls)
    : folder_(std::move(folder)), replace_(replace), calls_(std::move(calls)) {
  english_.path = folder_ / "english";
  turkish_.path = folder_ / "turkish";
}

ListPairWriter::~ListPairWriter() { Discard(); }

void ListPairWriter::CheckTargets() const {
  if (replace_) return;
  if (Exists(english_.path)) FailExists(english_.path);
  if (Exists(turkish_.path)) FailExists(turkish_.path);
}

void ListPairWriter::Open() {
  CheckTargets();
  std::error_code error;
  if (!fs::is_directory(folder_, error)) {
    fs::path outermost = folder_;
    while (!outermost.parent_path().empty() && !Exists(outermost.parent_path()) &&
           outermost.parent_path() != outermost) {
      outermost = outermost.parent_path();
    }
    fs::create_directories(folder_, error);
    if (error) {
      throw ImportError(
          ErrorAt(PathText(folder_), 0, "cannot create the folder: " + SystemText(error.value())));
    }
    created_folder_ = outermost;
  }
  OpenTemp(english_);
  OpenTemp(turkish_);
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
      Fail(target.path, "cannot create a temporary file beside it", error);
    }
    target.temp = PathText(temp);
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_WRONLY);
    target.file = fd < 0 ? nullptr : ::_fdopen(fd, "wb");
    if (target.file == nullptr) {
      if (fd < 0) {
        ::CloseHandle(handle);
      } else {
        ::_close(fd);
      }
      Fail(temp, "cannot open", ERROR_TOO_MANY_OPEN_FILES);
    }
    return;
  }
}

void ListPairWriter::Put(Target& target, std::string_view line) {
  if (std::fwrite(line.data(), 1, line.size(), target.file) != line.size() ||
      std::fputc('\n', target.file) == EOF) {
    Fail(Utf8Path(target.temp), "cannot write", ERROR_WRITE_FAULT);
  }
}

void ListPairWriter::Add(std::string_view english, std::string_view turkish) {
  Put(english_, english);
  Put(turkish_, turkish);
}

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
    Fail(Utf8Path(target.temp), "cannot write", flushed ? ERROR_WRITE_FAULT : error);
  }
}

void ListPairWriter::Commit() {
  try {
    Complete(english_);
    Complete(turkish_);
    if (replace_) {
      MoveIntoPlace();
    } else {
      LinkIntoPlace();
    }
  } catch (const ImportError&) {
    Discard();
    throw;
  }
  english_.temp.clear();
  turkish_.temp.clear();
  created_folder_.clear();
}

namespace {

constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

}  // namespace

// Replaces what is in place. Should the second move fail, the first is undone
// from the old English list, kept under another name until both are in.
void ListPairWriter::MoveIntoPlace() {
  const std::string backup = KeepOldEnglish();
  if (!::MoveFileExW(Utf8Path(english_.temp).c_str(), english_.path.c_str(), kReplace)) {
    const DWORD error = ::GetLastError();
    if (!backup.empty()) ::DeleteFileW(Utf8Path(backup).c_str());
    Fail(english_.path, "cannot move into place", error);
  }
  english_.temp.clear();
  if (!::MoveFileExW(Utf8Path(turkish_.temp).c_str(), turkish_.path.c_str(), kReplace)) {
    const DWORD error = ::GetLastError();
    UndoEnglish(backup, ErrorAt(PathText(turkish_.path), 0,
                                "cannot move into place: " + SystemText(error)));
  }
  turkish_.temp.clear();
  // Both lists are in: a backup left behind would only be a stray file.
  if (!backup.empty()) ::DeleteFileW(Utf8Path(backup).c_str());
}

// A hard link costs nothing, but not every file system has them (FAT on a
// USB stick, where a portable program may well live); a copy does as well.
// Without either nothing may be replaced, as the old list could not be put
// back.
std::string ListPairWriter::KeepOldEnglish() {
  if (!Exists(english_.path)) return {};
  const fs::path backup = FreeName(folder_, "english.old");
  if (::CreateHardLinkW(backup.c_str(), english_.path.c_str(), nullptr)) return PathText(backup);
  // bFailIfExists: a name that another program took meanwhile stays its own.
  if (::CopyFileW(english_.path.c_str(), backup.c_str(), TRUE)) return PathText(backup);
  const DWORD error = ::GetLastError();
  // What a copy cut short may have left.
  if (!IsExistsError(error)) ::DeleteFileW(backup.c_str());
  Fail(english_.path, "cannot keep the old list to put back", error);
}

void ListPairWriter::UndoEnglish(const std::string& backup, std::string message) {
  const std::string english = PathText(english_.path);
  if (!backup.empty()) {
    if (!::MoveFileExW(Utf8Path(backup).c_str(), english_.path.c_str(), kReplace)) {
      message += "; the old " + english + " could not be put back (" +
                 SystemText(::GetLastError()) + "): it is kept as " + backup;
    }
  } else if (!::DeleteFileW(english_.path.c_str())) {
    message += "; the new " + english + " could not be taken away again (" +
               SystemText(::GetLastError()) + ")";
  }
  throw ImportError(message);
}

namespace {

void PlaceWithoutReplacing(const std::string& temp, const fs::path& path) {
  if (::MoveFileExW(Utf8Path(temp).c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) return;
  const DWORD error = ::GetLastError();
  if (IsExistsError(error)) FailExists(path);
  Fail(path, "cannot move into place", error);
}

}  // namespace

void ListPairWriter::LinkIntoPlace() {
  PlaceWithoutReplacing(english_.temp, english_.path);
  english_.temp.clear();
  try {
    PlaceWithoutReplacing(turkish_.temp, turkish_.path);
  } catch (const ImportError& e) {
    UndoEnglish({}, e.what());
  }
  turkish_.temp.clear();
}

void ListPairWriter::Discard() {
  for (Target* target : {&english_, &turkish_}) {
    if (target->file != nullptr) std::fclose(target->file);
    target->file = nullptr;
    if (!target->temp.empty()) ::DeleteFileW(Utf8Path(target->temp).c_str());
    target->temp.clear();
  }
  if (!created_folder_.empty()) {
    std::error_code error;
    for (fs::path folder = folder_; fs::remove(folder, error) && folder != created_folder_;) {
      folder = folder.parent_path();
    }
    created_folder_.clear();
  }
}

}  // namespace vorbix
