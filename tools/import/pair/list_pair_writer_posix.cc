// The list pair writer's system calls on POSIX systems. The old lists are
// locked as the readers lock them (dictionary/file_lock_posix.h).
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "dictionary/file_lock_posix.h"
#include "tools/import/files/utf8_path.h"
#include "tools/import/pair/list_pair_steps.h"
#include "tools/import/pair/list_pair_writer.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using list_pair::Exists;
using list_pair::Fail;

std::string SystemText(int error) { return std::strerror(error); }

bool FlushToDisk(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

// A file system that cannot tell whether the name is free leaves a moment
// for another program to take it between the look and the rename.
bool MoveUnlessThere(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
  if (Exists(to)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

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
  calls.move = MoveUnlessThere;
  calls.unlink = [](const fs::path& path) { return ::unlink(path.c_str()) == 0; };
  calls.copy = [](const fs::path& from, const fs::path& to) {
    std::error_code error;
    // A link stays a link: the copy is to put back what was there.
    if (fs::is_symlink(fs::symlink_status(from, error))) {
      fs::copy_symlink(from, to, error);
      if (!error) return true;
    } else {
      fs::copy_file(from, to, error);
      if (!error) return FlushToDisk(to);
    }
    errno = error.value();
    return false;
  };
  calls.write = [](std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  };
  calls.sync = [](std::FILE* file) {
    return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  };
  calls.sync_folder = [](const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
  };
  return calls;
}

namespace {

// Locks the new file `fd` at `path` for as long as the copy of the
// descriptor in `holds` lives, and opens it for writing. A later import
// sees that it is in use; readers see the marker.
std::FILE* HoldAndOpen(int fd, const fs::path& path, std::vector<std::intptr_t>& holds) {
  const int hold = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
  std::FILE* file = hold < 0 ? nullptr : ::fdopen(fd, "wb");
  if (file == nullptr) {
    const int error = errno;
    if (hold >= 0) ::close(hold);
    ::close(fd);
    ::unlink(path.c_str());
    Fail(path, "cannot open", SystemText(error));
  }
  holds.push_back(hold);
  return file;
}

}  // namespace

void ListPairWriter::OpenTemp(Target& target) {
  std::string pattern = (folder_ / ("." + target.path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) Fail(target.path, "cannot create a temporary file beside it", SystemText(errno));
  // The lists are read by people and programs alike, as a file made by
  // `cp` would be; mkstemp() makes it private to its owner.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (!calls_.fchmod(fd, 0666 & ~mask)) {
    const int error = errno;
    ::close(fd);
    ::unlink(pattern.c_str());
    Fail(target.path, "cannot set its permissions", SystemText(error));
  }
  target.file = HoldAndOpen(fd, pattern, held_);
  target.temp = pattern;
}

std::FILE* ListPairWriter::CreateMarker(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) {
      Fail(path, "another import is replacing the word lists", "wait for it, then import again");
    }
    Fail(path, "cannot create", SystemText(errno));
  }
  std::vector<std::intptr_t> hold;
  std::FILE* file = HoldAndOpen(fd, path, hold);
  marker_hold_ = hold.front();
  return file;
}

std::string ListPairWriter::LastError() { return SystemText(errno); }

bool ListPairWriter::LastErrorIsExists() { return errno == EEXIST; }

bool ListPairWriter::Hold(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    Fail(path, "cannot lock", SystemText(errno));
  }
  // The readers' lock keeps this user's readers out; flock() on the list
  // itself keeps out another user's import of the same folder, as the
  // marker would only later.
  struct stat opened;
  if (::fstat(fd, &opened) != 0 || LockOpenedFile(fd, path.c_str(), opened) != 0) {
    ::close(fd);
    return false;
  }
  // A list replaced between the open and the lock is not the one held.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      !NamesFile(path.c_str(), opened.st_dev, opened.st_ino)) {
    LetGo(fd);
    return false;
  }
  held_.push_back(fd);
  return true;
}

void ListPairWriter::LetGo(std::intptr_t hold) {
  UnlockOpenedFile(static_cast<int>(hold));
  ::close(static_cast<int>(hold));
}

}  // namespace vorbix
