// The list pair writer's system calls on POSIX systems. link() never
// replaces a file, which is how a list is put in place without --force.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "tools/import/list_pair_steps.h"
#include "tools/import/list_pair_writer.h"
#include "tools/import/utf8_path.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using list_pair::Exists;
using list_pair::Fail;
using list_pair::FailExists;

std::string SystemText(int error) { return std::strerror(error); }

// "" when `succeeded`, else the reason errno holds.
std::string Outcome(bool succeeded) { return succeeded ? std::string() : SystemText(errno); }

}  // namespace

ListPairWriter::FileCalls ListPairWriter::SystemCalls() {
  FileCalls calls;
  calls.fchmod = [](int fd, mode_t mode) { return ::fchmod(fd, mode) == 0; };
  calls.link = [](const fs::path& from, const fs::path& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
  };
  calls.rename = [](const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
  };
  calls.unlink = [](const fs::path& path) { return ::unlink(path.c_str()) == 0; };
  calls.copy = [](const fs::path& from, const fs::path& to) {
    std::error_code error;
    // A link stays a link: the copy is to put back what was there.
    if (fs::is_symlink(fs::symlink_status(from, error))) {
      fs::copy_symlink(from, to, error);
    } else {
      fs::copy_file(from, to, error);
    }
    if (!error) return true;
    errno = error.value();
    return false;
  };
  return calls;
}

void ListPairWriter::OpenTemp(Target& target) {
  std::string pattern = (folder_ / ("." + target.path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) Fail(target.path, "cannot create a temporary file beside it", SystemText(errno));
  target.temp = pattern;
  target.file = ::fdopen(fd, "wb");
  if (target.file == nullptr) {
    const int error = errno;
    ::close(fd);
    Fail(target.temp, "cannot open", SystemText(error));
  }
  // The lists are read by people and programs alike, as a file made by
  // `cp` would be; mkstemp() makes it private to its owner.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (!calls_.fchmod(fd, 0666 & ~mask)) {
    Fail(target.path, "cannot set its permissions", SystemText(errno));
  }
}

std::string ListPairWriter::WriteError() { return SystemText(errno); }

void ListPairWriter::Complete(Target& target) {
  std::FILE* file = target.file;
  target.file = nullptr;
  const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) Fail(target.temp, "cannot write", SystemText(flushed ? errno : error));
}

std::string ListPairWriter::Replace(const fs::path& from, const fs::path& to) {
  return Outcome(calls_.rename(from, to));
}

std::string ListPairWriter::Remove(const fs::path& path) { return Outcome(calls_.unlink(path)); }

bool ListPairWriter::Hold(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    Fail(path, "cannot lock", SystemText(errno));
  }
  // As the readers do: flock(), then a look that the file locked is still
  // the one at `path`, since it may have been replaced in between.
  struct stat opened;
  struct stat named;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 ||
      ::stat(path.c_str(), &named) != 0 || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    ::close(fd);
    return false;
  }
  held_.push_back(fd);
  return true;
}

void ListPairWriter::HoldNewEnglish() { Hold(english_.temp); }

void ListPairWriter::Release() {
  for (const std::intptr_t fd : held_) ::close(static_cast<int>(fd));
  held_.clear();
}

// A hard link costs nothing, but not every file system has them; a copy
// does as well. Without either nothing may be replaced, as the old list
// could not be put back.
bool ListPairWriter::KeepOld(const fs::path& path, const fs::path& backup) {
  if (!Exists(path)) return false;
  constexpr std::string_view kCannotKeep = "cannot keep the old list to put back";
  if (calls_.link(path, backup)) return true;
  // A file that another program made at that name meanwhile is its own.
  if (errno == EEXIST) Fail(path, kCannotKeep, PathText(backup) + " exists already");
  if (!calls_.copy(path, backup)) {
    const int error = errno;
    // What a copy cut short may have left.
    if (error != EEXIST) ::unlink(backup.c_str());
    Fail(path, kCannotKeep, SystemText(error));
  }
  // A later import tells by this lock that the copy is no leftover.
  Hold(backup);
  return true;
}

// Where a folder cannot be synced the renames stand all the same, only
// less surely after a power cut: that is no reason to stop halfway.
void ListPairWriter::SyncFolder() {
  const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// On a file system without hard links, rename() after a look, which leaves
// a moment for another program to create the file in between.
void ListPairWriter::PlaceWithoutReplacing(const Target& target) {
  if (calls_.link(target.temp, target.path)) {
    ::unlink(target.temp.c_str());
    return;
  }
  const int error = errno;
  if (error == EEXIST) FailExists(target.path);
  if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != ENOSYS) {
    Fail(target.path, "cannot move into place", SystemText(error));
  }
  if (Exists(target.path)) FailExists(target.path);
  if (!calls_.rename(target.temp, target.path)) {
    Fail(target.path, "cannot move into place", SystemText(errno));
  }
}

}  // namespace vorbix
