#include "dictionary/file_lock_posix.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <vector>

#include "dictionary/import_marker.h"

namespace vorbix {
namespace {

struct Lock {
  dev_t device;
  ino_t inode;
  // The user's lock file of this list, kept open between opens of the list,
  // since a lookup opens it anew each time; -1 when there is no private
  // folder to put it in.
  int lock_fd;
  // The list's descriptor that holds the lock, -1 while none does.
  int holder = -1;
  // The path it was opened from, with `/`.
  std::string path;
};

// The locks of this process. A child made by fork() starts afresh: the
// descriptors it inherited share their locks with its parent's, so that
// locking them again would take nothing from the parent.
struct Locks {
  bool fresh = true;
  std::string folder;
  std::vector<Lock> locks;
};

std::mutex& LocksMutex() {
  static std::mutex mutex;
  return mutex;
}

bool IsPrivateFolder(const std::string& path, uid_t user) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == user &&
         (info.st_mode & 077) == 0;
}

// The user's folder for lock files, made when missing: the one in /tmp unless
// somebody else made it first, so that every program of one user finds the
// same one whether or not the user has a login session. "" when neither is
// the user's own: reading then goes on without the lock.
std::string PrivateFolder(uid_t user) {
  const std::string number = std::to_string(user);
  std::string folder = "/tmp/vorbix-" + number;
  ::mkdir(folder.c_str(), 0700);
  if (IsPrivateFolder(folder, user)) return folder;
  const std::string session = "/run/user/" + number;
  if (!IsPrivateFolder(session, user)) return "";
  folder = session + "/vorbix";
  ::mkdir(folder.c_str(), 0700);
  return IsPrivateFolder(folder, user) ? folder : "";
}

Locks& CurrentLocks() {
  static Locks current;
  // Told by fork() rather than asked of the system at every call, which a
  // lookup makes six times.
  static const bool watched = ::pthread_atfork(nullptr, nullptr, [] { current.fresh = true; }) == 0;
  if (current.fresh || !watched) {
    // Inherited descriptors are left open, not closed: their numbers may
    // already name other files of this process.
    current.locks.clear();
    current.folder = PrivateFolder(::geteuid());
    current.fresh = !watched;
  }
  return current;
}

int OpenLockFile(const std::string& folder, const struct stat& opened) {
  if (folder.empty()) return -1;
  char name[64];
  std::snprintf(name, sizeof name, "/list-%llx-%llx",
                static_cast<unsigned long long>(opened.st_dev),
                static_cast<unsigned long long>(opened.st_ino));
  return ::open((folder + name).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                0600);
}

bool NamesFile(const char* path, dev_t device, ino_t inode) {
  struct stat named;
  return ::stat(path, &named) == 0 && named.st_dev == device && named.st_ino == inode;
}

}  // namespace

int LockOpenedFile(int fd, const char* path, const struct stat& opened) {
  const std::lock_guard<std::mutex> guard(LocksMutex());
  Locks& current = CurrentLocks();
  auto lock = std::find_if(current.locks.begin(), current.locks.end(), [&](const Lock& each) {
    return each.device == opened.st_dev && each.inode == opened.st_ino;
  });
  if (lock == current.locks.end()) {
    current.locks.push_back(
        {opened.st_dev, opened.st_ino, OpenLockFile(current.folder, opened), -1, {}});
    lock = current.locks.end() - 1;
  }
  if (lock->holder >= 0) return EWOULDBLOCK;
  if (lock->lock_fd >= 0 && ::flock(lock->lock_fd, LOCK_EX | LOCK_NB) != 0) return errno;
  // A file replaced between the open and the lock is no longer the list, and
  // an import that locked the old one would go on to replace what it has not
  // seen.
  if (!NamesFile(path, opened.st_dev, opened.st_ino)) {
    if (lock->lock_fd >= 0) ::flock(lock->lock_fd, LOCK_UN);
    return EWOULDBLOCK;
  }
  lock->holder = fd;
  lock->path = path;
  return 0;
}

void UnlockOpenedFile(int fd) {
  const std::lock_guard<std::mutex> guard(LocksMutex());
  for (Lock& lock : CurrentLocks().locks) {
    if (lock.holder != fd) continue;
    // Let go at once rather than with the last copy of a descriptor.
    if (lock.lock_fd >= 0) ::flock(lock.lock_fd, LOCK_UN);
    lock.holder = -1;
    return;
  }
}

bool StillInPlace(std::string_view path) {
  std::string native(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  const std::lock_guard<std::mutex> guard(LocksMutex());
  for (const Lock& lock : CurrentLocks().locks) {
    if (lock.holder >= 0 && lock.path == native) {
      return NamesFile(native.c_str(), lock.device, lock.inode);
    }
  }
  return true;
}

}  // namespace vorbix
