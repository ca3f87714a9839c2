#ifndef VORBIX_DICTIONARY_FILE_LOCK_POSIX_H_
#define VORBIX_DICTIONARY_FILE_LOCK_POSIX_H_

#include <sys/stat.h>

namespace vorbix {

// Takes the readers' lock, flock(LOCK_EX), on `fd`, which was opened from
// `path` and is described by `opened`, and checks that `path` still names
// that file: a file that another took the place of between the open and the
// lock is held as well, as far as the caller is concerned. Returns 0, or
// the errno: EWOULDBLOCK when another holds the lock or the file was
// replaced. The word lists' readers and the import that replaces them lock
// alike through this.
int LockOpenedFile(int fd, const char* path, const struct stat& opened);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_FILE_LOCK_POSIX_H_
