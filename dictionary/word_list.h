#ifndef VORBIX_DICTIONARY_WORD_LIST_H_
#define VORBIX_DICTIONARY_WORD_LIST_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/io_error.h"
#include "dictionary/read_only_file.h"

namespace vorbix {

// A read-only, forward-only reader over one word-list file.
//
// Lines end at LF, CR or CR LF. Byte 26 ends the data wherever it stands and is
// never consumed: from there on AtEnd() is true and ReadLine() yields empty
// lines. Every other byte is line content. A UTF-8 byte-order mark at the very
// start of the file is dropped.
//
// The list holds one buffer of a fixed size, so memory does not grow with the
// size of the file; only ReadLine() holds a whole line. A file that another
// program cuts short while it is read ends where the reads find it ending. While open, the file is
// locked exclusively (as ReadOnlyFile tells), so no second open of it by a
// WordList, here or in another process, succeeds; Open() lets go of the lock
// before it takes it again. Every failing operation throws IOError.
class WordList {
 public:
  static constexpr std::size_t kDefaultBufferSize = 64 * 1024;

  // `buffer_size` is the number of bytes fetched from the file at a time.
  explicit WordList(std::size_t buffer_size = kDefaultBufferSize);
  ~WordList();
  WordList(const WordList&) = delete;
  WordList& operator=(const WordList&) = delete;

  // Records the path and leaves the list closed; touches no other file. `/` and `\`
  // both separate folders; a relative path is taken from the current
  // directory at every Open().
  void Bind(std::string path);
  const std::string& Path() const { return path_; }

  // Closes the list if it is open, then opens the file afresh at its first
  // byte: this is also how a list is rewound. On failure the list is closed.
  void Open();
  bool IsOpen() const { return file_.IsOpen(); }

  // The next line without its line end; an empty line at the end of the data.
  std::string ReadLine();
  // True when no byte is left or byte 26 is next. Consumes nothing.
  bool AtEnd();
  // Releases the file; throws "File not open" when the list is not open.
  void Close();

  // Reads on, line by line, as ReadLine() would, until a line that begins
  // with `prefix` has been read (the line and its end are consumed) and
  // returns how many lines came before it. Returns nothing once the data end
  // without such a line. At least one line is always read, also at the end of
  // the data. An empty prefix, or one that holds a line end or byte 26,
  // matches no line. Lines are not copied.
  std::optional<std::uint64_t> FindLineStartingWith(std::string_view prefix);

  // Reads past `count` lines as ReadLine() would, without copying them.
  void SkipLines(std::uint64_t count);

  // The bytes from here up to byte 26 or the end of the file, line ends and
  // all, in one piece; afterwards the list is at the end of its data.
  struct Rest {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::string_view View() const { return {bytes.get(), size}; }
  };
  Rest ReadRest();

  // Whether the path still names the file that is open, unchanged since it
  // was opened.
  bool StillTheFileOpened() const;

  // The place in the file of the next byte to be read; SeekTo() of it reads
  // on from there as the list would have. A place taken after the first
  // line's start (after AtEnd(), say) lies past a byte-order mark.
  std::uint64_t Offset() const { return file_offset_ - static_cast<std::uint64_t>(end_ - pos_); }
  // Reads on from `offset`, a place that Offset() gave since the list was
  // opened. The first fetches after it are small, since a few lines are
  // what is wanted there.
  void SeekTo(std::uint64_t offset);
  // Reads on from `offset`, a place past the file's first byte, when a line
  // starts there: the byte before it ends a line (LF, or CR not followed by
  // LF). Returns false otherwise, and the list must then be opened again.
  bool SeekToLineStart(std::uint64_t offset);

  // The identity the file had when it was opened.
  const FileIdentity& OpenedIdentity() const { return opened_; }
  // Up to `size` bytes of the file from `offset`, as the file holds them (a
  // byte-order mark and byte 26 included); the list reads on where it was.
  std::string FileBytesAt(std::uint64_t offset, std::size_t size);

 private:
  // Fetches the next bytes when none are left; false at the end of the file.
  bool EnsureData();
  // Searches the buffered lines for one that begins with `prefix`, as far as
  // they lie whole in the buffer. Stops at the start of that line and returns
  // true, or passes over the lines it could rule out and returns false. Adds
  // the lines passed over to `passed`.
  bool FindInBuffer(std::string_view prefix, std::uint64_t& passed);
  // Reads the rest of the current line. When `prefix` is given, tells whether
  // the line begins with it; when `out` is given, appends the bytes to it.
  bool ConsumeLine(std::string_view prefix, std::string* out);
  void ConsumeLineEnd();
  void RequireOpen() const;

  std::string path_;
  std::size_t chunk_size_;
  std::unique_ptr<char[]> buffer_;
  std::size_t buffer_capacity_;
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  bool bound_ = false;
  bool at_file_start_ = false;
  // Bytes read from the file so far, and how many the next fetch asks for.
  std::uint64_t file_offset_ = 0;
  std::size_t fetch_size_ = 0;
  ReadOnlyFile file_;
  FileIdentity opened_;
};

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_WORD_LIST_H_
