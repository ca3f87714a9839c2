#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dictionary/import_marker.h"
#include "dictionary/native_path.h"

namespace vorbix {

ImportState ImportStateAt(const std::string& marker_path) {
  const std::string native = NativePath(marker_path);
  struct stat info;
  if (::stat(native.c_str(), &info) != 0) return ImportState::kNone;
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  // Gone meanwhile: its import has ended. One that cannot be opened cannot
  // be told from a broken import's.
  if (fd < 0) return errno == ENOENT ? ImportState::kNone : ImportState::kBrokeOff;
  // Shared, so that two readers that look at once do not take each other
  // for an import.
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  ::close(fd);
  return held ? ImportState::kRunning : ImportState::kBrokeOff;
}

}  // namespace vorbix
