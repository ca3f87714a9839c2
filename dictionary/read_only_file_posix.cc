#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dictionary/file_lock_posix.h"
#include "dictionary/io_error.h"
#include "dictionary/native_path.h"
#include "dictionary/read_only_file.h"

namespace vorbix {
namespace {

std::string SystemText(int error) { return std::strerror(error); }

// A list is read from its first byte at every lookup, so only a file that can
// be read again from the start, and that ends, can be one: a FIFO loses what
// was read and may wait for a writer, and a device such as /dev/zero never
// ends. Folders keep "Access denied"; every other kind but a regular file is
// refused as "Not a regular file".
int KindError(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return ENODEV;
  return 0;
}

// A missing file in an existing folder is "File not found"; a path whose
// folder does not exist is not a valid name at all.
std::string MissingFileText(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return io_text::kFileNotFound;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  struct stat info;
  if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return io_text::kFileNotFound;
  return io_text::kInvalidFilename;
}

[[noreturn]] void ThrowOpenError(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
      throw IOError(MissingFileText(path));
    case ENOTDIR:
    case ENAMETOOLONG:
      throw IOError(io_text::kInvalidFilename);
    case EACCES:
    case EPERM:
    case EISDIR:
      throw IOError(io_text::kAccessDenied);
    case EWOULDBLOCK:
      throw IOError(io_text::kAccessDenied, IOError::Cause::kHeldByAnotherProgram);
    case ENODEV:
    case ENXIO:
      throw IOError(io_text::kNotARegularFile);
    default:
      throw IOError(SystemText(error));
  }
}

}  // namespace

void ReadOnlyFile::Open(const std::string& path) {
  Close();
  const std::string native = NativePath(path);
  // Looked at before opening, since opening a device may already act on it;
  // fstat below tells the truth when the file is swapped in between.
  struct stat info;
  if (::stat(native.c_str(), &info) == 0) {
    if (const int error = KindError(info); error != 0) ThrowOpenError(native, error);
  }
  // Non-blocking, so that a FIFO put in place of a file meanwhile cannot hang
  // the open.
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) ThrowOpenError(native, errno);
  int error = ::fstat(fd, &info) == 0 ? KindError(info) : errno;
  // The lock belongs to this open, so a second open here is refused too.
  if (error == 0) error = LockOpenedFile(fd, native.c_str(), info);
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

void ReadOnlyFile::Seek(std::uint64_t offset) {
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) throw IOError(SystemText(errno));
}

namespace {

FileIdentity IdentityFrom(const struct stat& info) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.number = static_cast<std::uint64_t>(info.st_ino);
  identity.size = static_cast<std::uint64_t>(info.st_size);
  identity.modified =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return identity;
}

}  // namespace

FileIdentity ReadOnlyFile::Identity() const {
  struct stat info;
  if (::fstat(fd_, &info) != 0) throw IOError(SystemText(errno));
  return IdentityFrom(info);
}

std::optional<FileIdentity> ReadOnlyFile::IdentityOf(const std::string& path) {
  const std::string native = NativePath(path);
  struct stat info;
  if (::stat(native.c_str(), &info) != 0) return std::nullopt;
  return IdentityFrom(info);
}

std::uint64_t ReadOnlyFile::Size() const {
  struct stat info;
  if (::fstat(fd_, &info) != 0) throw IOError(SystemText(errno));
  return static_cast<std::uint64_t>(info.st_size);
}

void ReadOnlyFile::Close() {
  if (fd_ < 0) return;
  UnlockOpenedFile(fd_);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace vorbix
