#ifndef VORBIX_DICTIONARY_READ_ONLY_FILE_H_
#define VORBIX_DICTIONARY_READ_ONLY_FILE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vorbix {

// What tells one file, or one state of it, from another: a file put in the
// place of another, or changed, has another identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  bool operator==(const FileIdentity&) const = default;
};

// An existing file opened for reading only and shared with no one: while it
// is open, every other ReadOnlyFile of it, in this process or another, fails
// to open. On Windows so does every other open; on POSIX systems the lock
// binds only this user's programs (file_lock_posix.h), and whether the path
// still names the file opened is for the word lists' pair check to tell
// (RefuseBrokenImport()). Failures throw IOError with the short texts of the file layer.
class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile() { Close(); }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // `path` may separate folders with `/` or `\`; a relative path is taken
  // from the current directory. Never creates the file.
  void Open(const std::string& path);
  bool IsOpen() const;
  // Reads up to `size` bytes into `into`; 0 at the end of the file.
  std::size_t Read(char* into, std::size_t size);
  // Moves to byte `offset` of the file, where the next Read() begins.
  void Seek(std::uint64_t offset);
  // The open file's identity, and that of the file `path` names now
  // (nothing when it names none). On Windows, where no file that is open
  // without sharing can be removed, replaced or written, both are the same
  // empty identity.
  FileIdentity Identity() const;
  static std::optional<FileIdentity> IdentityOf(const std::string& path);
  // The file's size as the system tells it now; it may change while read.
  std::uint64_t Size() const;
  void Close();

 private:
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_READ_ONLY_FILE_H_
