#ifndef VORBIX_DICTIONARY_INDEX_WORD_INDEX_H_
#define VORBIX_DICTIONARY_INDEX_WORD_INDEX_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_list.h"

namespace vorbix {

// The answers of LookUp() for many words in a row. The English list is read
// once into memory and each of its lines filed under its first bytes, in the
// order of the list, so that the first line that begins with a word is found
// among the few that share its first four bytes (or fewer, for a shorter
// word), not by reading every line before it. Of the Turkish list only the
// place of every 16th line is kept, or of every line whose place the import
// kept beside the lists: an answer is read from the file, from the place
// before it. The answers are those of the scan, byte for byte;
// only the time differs.
class WordIndex {
 public:
  // Reopens both lists at their first byte as LookUp() does (throwing the
  // same IOError), reads the English one whole and files its lines, and
  // passes over the Turkish one. Returns nothing when the English list is
  // too large for the index's 32-bit positions; the lists are then to be
  // scanned. The index reads on from `turkish`, which must stay open, and
  // holds a reference to it.
  static std::optional<WordIndex> Build(WordList& english, WordList& turkish);

  // Whether both lists are still the files that were read, unchanged: a
  // scan would read them again from their paths.
  bool Current() const;

  // What LookUp() returns for `text` on the lists as they were read. Throws
  // IOError when the Turkish list cannot be read.
  std::optional<std::string> LookUp(std::string_view text);

  // The bytes the index holds, the English list's bytes included.
  std::size_t MemoryBytes() const;

 private:
  // Lines filed under a hash of their first `key_size` bytes, each bucket a
  // chain in the order of the list: heads[b] is its first line, and next[n]
  // the line after line n in its bucket; all ones stands for none.
  struct Buckets {
    std::size_t key_size = 0;
    std::uint32_t mask = 0;
    std::vector<std::uint32_t> heads;
    std::vector<std::uint32_t> next;
  };

  WordIndex(WordList& english, WordList& turkish) : english_list_(&english), turkish_(&turkish) {}
  void FileEnglishLines();
  void MarkTurkishLines();
  void Fill(Buckets& buckets, std::size_t key_size) const;
  bool Begins(std::uint32_t line, std::string_view text) const;
  std::optional<std::uint32_t> FirstLine(std::string_view text) const;
  std::string TurkishLine(std::uint32_t number);

  WordList* english_list_;
  WordList* turkish_;
  WordList::Rest english_;
  // Where each English line starts in english_.
  std::vector<std::uint32_t> english_starts_;
  // The first line that begins with each byte, and with each pair of bytes;
  // kNone where none does.
  std::array<std::uint32_t, 256> first_by_byte_{};
  std::vector<std::uint32_t> first_by_pair_;
  Buckets by_three_;
  Buckets by_four_;
  // Where in the file every turkish_step_-th Turkish line starts, up to the
  // end of the data: found by a pass over the list, or read from the places
  // kept beside it (line_places.h), which are checked again at each use.
  std::vector<std::uint64_t> turkish_marks_;
  std::uint64_t turkish_step_ = 0;
  bool marks_kept_ = false;
};

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_INDEX_WORD_INDEX_H_
