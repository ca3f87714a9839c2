#ifndef VORBIX_DICTIONARY_INDEX_LINE_PLACES_H_
#define VORBIX_DICTIONARY_INDEX_LINE_PLACES_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/word_list.h"

namespace vorbix {

// Where every step-th line of a Turkish list starts, kept in a small file
// beside the lists, so that a lookup on the command line seeks near the line
// it wants instead of counting every line end before it. The window never
// reads it.
//
// The file is trusted only for the very lists it was made from: it holds both
// lists' sizes and modification times, and a hash of the Turkish list's first
// and last bytes. A time matches when it is the same to the nanosecond, or
// when the list's own time has no fraction of a second and the seconds are the
// same: packages keep times to the second, so lists installed from one keep
// their index. Each place carries a check of its own, and the file one of its
// head, so that damage to it is found. Where anything fails to match, the
// lists are scanned. On Windows the open lists tell no identity (see
// ReadOnlyFile), so there is no file and the lists are always scanned.
class LinePlaces {
 public:
  static constexpr std::string_view kFileName = "turkish.places";
  // Whether the places are kept and read on this platform: Windows tells no
  // identity of an open list, so there they could never be checked.
#if defined(_WIN32)
  static constexpr bool kKept = false;
#else
  static constexpr bool kKept = true;
#endif
  static constexpr std::uint64_t kDefaultStep = 64;

  // The file's path beside the list at `list_path` (`/` or `\` separated).
  static std::string PathBeside(std::string_view list_path);

  // Writes the file for the lists at the two paths, reading them as a lookup
  // does. Returns what went wrong, or nothing once the file is in place. A
  // file already there is replaced, or removed when no new one can be made.
  static std::optional<std::string> Write(const std::string& english_path,
                                          const std::string& turkish_path,
                                          std::uint64_t step = kDefaultStep);

  // The file beside `turkish`, when it was made from the two lists as they
  // are open now. Reads its head only. Leaves the lists to be read afresh
  // (Open() or SeekTo()); throws IOError when a list cannot be read.
  static std::optional<LinePlaces> Check(WordList& english, WordList& turkish);

  std::uint64_t Step() const { return step_; }
  // Where the Turkish list starts the last line at or before `line` (lines
  // counted from 0) whose place is kept, and that line's number; nothing for
  // a line before the first place, or when the place is damaged. Reads one
  // place from the file. Whether a line does start there is for
  // WordList::SeekToLineStart() to tell.
  struct Place {
    std::uint64_t line = 0;
    std::uint64_t offset = 0;
  };
  std::optional<Place> Before(std::uint64_t line) const;
  // Every place, in order (place i is that of line (i + 1) * Step()); nothing
  // when any of them is damaged.
  std::optional<std::vector<std::uint64_t>> All() const;

 private:
  LinePlaces(std::string path, std::uint64_t step, std::uint64_t count, std::uint64_t salt)
      : path_(std::move(path)), step_(step), count_(count), salt_(salt) {}

  std::string path_;
  std::uint64_t step_;
  std::uint64_t count_;
  std::uint64_t salt_;
};

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_INDEX_LINE_PLACES_H_
