#include "dictionary/file_lock_posix.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <vector>

#include "dictionary/import_marker.h"
#include "dictionary/native_path.h"

namespace vorbix {
namespace {

struct Lock {
  dev_t device;
  ino_t inode;
  // The list's descriptor that holds the lock.
  int holder;
  // The path it was opened from, with `/`.
  std::string path;
};

// The user's lock file of one device, kept open for the life of the
// process, since a lookup opens its lists anew each time; -1 when there is
// no private folder to put it in.
struct LockFile {
  dev_t device;
  int fd;
};

// The locks of this process. A child made by fork() starts afresh: the
// descriptors it inherited share their locks with its parent's, so that
// locking through them would take nothing from the parent.
struct Locks {
  bool fresh = true;
  std::string folder;
  std::vector<LockFile> files;
  std::vector<Lock> held;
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
    current = Locks{!watched, PrivateFolder(::geteuid()), {}, {}};
  }
  return current;
}

// One file for all the lists of a device, each list locked as the byte at
// its inode's number: the files stay as few as the devices, however many
// lists come and go.
int LockFileOf(Locks& current, dev_t device) {
  for (const LockFile& file : current.files) {
    if (file.device == device) return file.fd;
  }
  int fd = -1;
  if (!current.folder.empty()) {
    char name[40];
    std::snprintf(name, sizeof name, "/device-%llx", static_cast<unsigned long long>(device));
    fd = ::open((current.folder + name).c_str(),
                O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  }
  current.files.push_back({device, fd});
  return fd;
}

// An open file description's lock (not a process's, as F_SETLK's is), so
// that two opens in one process keep each other out as two processes do.
int LockByte(int fd, ino_t inode, short type) {
  struct flock range = {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = static_cast<off_t>(inode & 0x7fffffffffffffffULL);
  range.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &range) == 0 ? 0 : errno == EACCES ? EWOULDBLOCK : errno;
}

}  // namespace

int LockOpenedFile(int fd, const char* path, const struct stat& opened) {
  const std::lock_guard<std::mutex> guard(LocksMutex());
  Locks& current = CurrentLocks();
  for (const Lock& lock : current.held) {
    if (lock.device == opened.st_dev && lock.inode == opened.st_ino) return EWOULDBLOCK;
  }
  const int lock_fd = LockFileOf(current, opened.st_dev);
  if (lock_fd >= 0) {
    if (const int error = LockByte(lock_fd, opened.st_ino, F_WRLCK); error != 0) return error;
  }
  current.held.push_back({opened.st_dev, opened.st_ino, fd, path});
  return 0;
}

void UnlockOpenedFile(int fd) {
  const std::lock_guard<std::mutex> guard(LocksMutex());
  Locks& current = CurrentLocks();
  const auto lock = std::find_if(current.held.begin(), current.held.end(),
                                 [&](const Lock& each) { return each.holder == fd; });
  if (lock == current.held.end()) return;
  if (const int lock_fd = LockFileOf(current, lock->device); lock_fd >= 0) {
    LockByte(lock_fd, lock->inode, F_UNLCK);
  }
  current.held.erase(lock);
}

bool NamesFile(const char* path, dev_t device, ino_t inode) {
  struct stat named;
  return ::stat(path, &named) == 0 && named.st_dev == device && named.st_ino == inode;
}

bool StillInPlace(std::string_view path) {
  const std::string native = NativePath(path);
  const std::lock_guard<std::mutex> guard(LocksMutex());
  for (const Lock& lock : CurrentLocks().held) {
    if (lock.path == native) return NamesFile(native.c_str(), lock.device, lock.inode);
  }
  return true;
}

}  // namespace vorbix
