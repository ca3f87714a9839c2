#ifndef VORBIX_DICTIONARY_FILE_LOCK_POSIX_H_
#define VORBIX_DICTIONARY_FILE_LOCK_POSIX_H_

#include <sys/stat.h>

#include <string>

namespace vorbix {

// The readers' lock binds one user's programs only (docs/design.md says
// why): it is a lock on the byte at the list's inode number in a file of
// that user's own for the list's device, in a folder that only the user may
// enter (/tmp/vorbix-UID, or /run/user/UID/vorbix when that one is not the
// user's). Another user's reader takes a lock of its own, and a lock that
// anybody takes on the list itself binds nobody. In one process, a file
// held by one descriptor is refused to every other.

// Takes the readers' lock on the file that `fd` was opened to from `path`,
// described by `opened`. Returns 0, or the errno: EWOULDBLOCK when one of
// this user's programs holds the file. Whether `path` still names the file
// is the caller's to check (NamesFile(); the word lists' readers check it
// for both lists at once, see import_marker.h). The word lists' readers and
// the import that replaces them lock alike through this. UnlockOpenedFile()
// lets it go.
int LockOpenedFile(int fd, const char* path, const struct stat& opened);

// Whether `path` names the file of `device` and `inode`.
bool NamesFile(const char* path, dev_t device, ino_t inode);

// Lets go of the lock that LockOpenedFile() took for `fd`, if it took one;
// to be called before `fd` is closed.
void UnlockOpenedFile(int fd);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_FILE_LOCK_POSIX_H_
