#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "dictionary/io_error.h"
#include "dictionary/read_only_file.h"

namespace vorbix {
namespace {

std::string SystemText(int error) { return std::strerror(error); }

// A missing file in an existing folder is "File not found"; a path whose
// folder does not exist is not a valid name at all.
std::string MissingFileText(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "File not found";
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  struct stat info;
  if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return "File not found";
  return "Invalid filename";
}

[[noreturn]] void ThrowOpenError(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
      throw IOError(MissingFileText(path));
    case ENOTDIR:
    case ENAMETOOLONG:
      throw IOError("Invalid filename");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EWOULDBLOCK:
      throw IOError("Access denied");
    default:
      throw IOError(SystemText(error));
  }
}

}  // namespace

void ReadOnlyFile::Open(const std::string& path) {
  Close();
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  // Non-blocking, so that a FIFO in place of a file cannot hang the program.
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) ThrowOpenError(native, errno);
  struct stat info;
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // The lock belongs to this open, so a second open here is refused too.
    error = errno;
  }
  if (error != 0) {
    ::close(fd);
    ThrowOpenError(native, error);
  }
  fd_ = fd;
}

bool ReadOnlyFile::IsOpen() const { return fd_ >= 0; }

std::size_t ReadOnlyFile::Read(char* into, std::size_t size) {
  while (true) {
    const ssize_t n = ::read(fd_, into, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw IOError(SystemText(errno));
  }
}

void ReadOnlyFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace vorbix
