#include "tools/import/list_pair_writer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "dictionary/list_format.h"
#include "tools/import/import_error.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& path, std::string_view what, int error) {
  throw ImportError(ErrorAt(path.string(), 0, std::string(what) + ": " + std::strerror(error)));
}

[[noreturn]] void FailExists(const fs::path& path) {
  throw ImportError(
      ErrorAt(path.string(), 0, "already exists (give --force to replace the word lists)"));
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

ListPairWriter::FileCalls ListPairWriter::SystemCalls() {
  FileCalls calls;
  calls.fchmod = ::fchmod;
  calls.link = ::link;
  calls.rename = std::rename;
  calls.unlink = ::unlink;
  calls.copy = [](const char* from, const char* to) {
    std::error_code error;
    // A link stays a link: the copy is to put back what was there.
    if (fs::is_symlink(fs::symlink_status(from, error))) {
      fs::copy_symlink(from, to, error);
    } else {
      fs::copy_file(from, to, error);
    }
    if (!error) return 0;
    errno = error.value();
    return -1;
  };
  return calls;
}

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
    // The outermost folder that is made here, to be taken away again should
    // the import fail.
    fs::path outermost = folder_;
    while (!outermost.parent_path().empty() && !Exists(outermost.parent_path()) &&
           outermost.parent_path() != outermost) {
      outermost = outermost.parent_path();
    }
    fs::create_directories(folder_, error);
    if (error) Fail(folder_, "cannot create the folder", error.value());
    created_folder_ = outermost;
  }
  OpenTemp(english_);
  OpenTemp(turkish_);
}

void ListPairWriter::OpenTemp(Target& target) {
  std::string pattern = (folder_ / ("." + target.path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) Fail(target.path, "cannot create a temporary file beside it", errno);
  target.temp = pattern;
  target.file = ::fdopen(fd, "wb");
  if (target.file == nullptr) {
    const int error = errno;
    ::close(fd);
    Fail(target.temp, "cannot open", error);
  }
  // The lists are read by people and programs alike, as a file made by
  // `cp` would be; mkstemp() makes it private to its owner.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (calls_.fchmod(fd, 0666 & ~mask) != 0) Fail(target.path, "cannot set its permissions", errno);
}

void ListPairWriter::Put(Target& target, std::string_view line) {
  if (std::fwrite(line.data(), 1, line.size(), target.file) != line.size() ||
      std::fputc(kLf, target.file) == EOF) {
    Fail(target.temp, "cannot write", errno);
  }
}

void ListPairWriter::Add(std::string_view english, std::string_view turkish) {
  Put(english_, english);
  Put(turkish_, turkish);
}

void ListPairWriter::Complete(Target& target) {
  std::FILE* file = target.file;
  target.file = nullptr;
  const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) Fail(target.temp, "cannot write", flushed ? errno : error);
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
    // At once, not when the writer goes: the caller may look at the folder.
    Discard();
    throw;
  }
  english_.temp.clear();
  turkish_.temp.clear();
  created_folder_.clear();
}

// Replaces what is in place. Should the second rename fail, the first is
// undone from the old English list, kept under another name until both are
// in.
void ListPairWriter::MoveIntoPlace() {
  const std::string backup = KeepOldEnglish();
  if (calls_.rename(english_.temp.c_str(), english_.path.c_str()) != 0) {
    const int error = errno;
    if (!backup.empty()) ::unlink(backup.c_str());
    Fail(english_.path, "cannot move into place", error);
  }
  english_.temp.clear();
  if (calls_.rename(turkish_.temp.c_str(), turkish_.path.c_str()) != 0) {
    const int error = errno;
    UndoEnglish(backup, ErrorAt(turkish_.path.string(), 0,
                                std::string("cannot move into place: ") + std::strerror(error)));
  }
  turkish_.temp.clear();
  // Both lists are in: a backup left behind would only be a stray file.
  if (!backup.empty()) ::unlink(backup.c_str());
}

// A hard link costs nothing, but not every file system has them; a copy
// does as well. Without either nothing may be replaced, as the old list
// could not be put back.
std::string ListPairWriter::KeepOldEnglish() {
  if (!Exists(english_.path)) return {};
  constexpr std::string_view kCannotKeep = "cannot keep the old list to put back";
  std::string backup = (folder_ / ".english.old.XXXXXX").string();
  // mkstemp() finds a free name; the link or the copy takes its place.
  const int fd = ::mkstemp(backup.data());
  if (fd < 0) Fail(english_.path, kCannotKeep, errno);
  ::close(fd);
  ::unlink(backup.c_str());
  if (calls_.link(english_.path.c_str(), backup.c_str()) == 0) return backup;
  if (calls_.copy(english_.path.c_str(), backup.c_str()) == 0) return backup;
  const int error = errno;
  // What a copy cut short may have left.
  ::unlink(backup.c_str());
  Fail(english_.path, kCannotKeep, error);
}

void ListPairWriter::UndoEnglish(const std::string& backup, std::string message) {
  const std::string english = english_.path.string();
  if (!backup.empty()) {
    if (calls_.rename(backup.c_str(), english_.path.c_str()) != 0) {
      message += "; the old " + english + " could not be put back (" + std::strerror(errno) +
                 "): it is kept as " + backup;
    }
  } else if (calls_.unlink(english_.path.c_str()) != 0) {
    message +=
        "; the new " + english + " could not be taken away again (" + std::strerror(errno) + ")";
  }
  throw ImportError(message);
}

namespace {

// Puts `temp` in place under `path` unless something is there already. On a
// file system without hard links, rename() after a look, which leaves a
// moment for another program to create the file in between.
void PlaceWithoutReplacing(const ListPairWriter::FileCalls& calls, const std::string& temp,
                           const fs::path& path) {
  if (calls.link(temp.c_str(), path.c_str()) == 0) {
    ::unlink(temp.c_str());
    return;
  }
  const int error = errno;
  if (error == EEXIST) FailExists(path);
  if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != ENOSYS) {
    Fail(path, "cannot move into place", error);
  }
  if (Exists(path)) FailExists(path);
  if (calls.rename(temp.c_str(), path.c_str()) != 0) Fail(path, "cannot move into place", errno);
}

}  // namespace

// Without --force: link() never replaces a file, so a list that appeared
// since CheckTargets() is kept as well.
void ListPairWriter::LinkIntoPlace() {
  PlaceWithoutReplacing(calls_, english_.temp, english_.path);
  english_.temp.clear();
  try {
    PlaceWithoutReplacing(calls_, turkish_.temp, turkish_.path);
  } catch (const ImportError& e) {
    UndoEnglish({}, e.what());
  }
  turkish_.temp.clear();
}

void ListPairWriter::Discard() {
  for (Target* target : {&english_, &turkish_}) {
    if (target->file != nullptr) std::fclose(target->file);
    target->file = nullptr;
    if (!target->temp.empty()) ::unlink(target->temp.c_str());
    target->temp.clear();
  }
  if (!created_folder_.empty()) {
    // Each only while empty, from the inside out.
    std::error_code error;
    for (fs::path folder = folder_; fs::remove(folder, error) && folder != created_folder_;) {
      folder = folder.parent_path();
    }
    created_folder_.clear();
  }
}

}  // namespace vorbix
