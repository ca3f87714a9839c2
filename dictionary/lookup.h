#ifndef VORBIX_DICTIONARY_LOOKUP_H_
#define VORBIX_DICTIONARY_LOOKUP_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/word_list.h"

namespace vorbix {

// One lookup: reopens both lists at their first byte, finds the first English
// line that begins with `text` (exact bytes) and returns the Turkish line with
// the same number, which is empty when the Turkish list is shorter. Returns
// nothing when no English line matches; an empty text matches nothing.
// Throws IOError when a list cannot be reopened or read, or when an import
// broke off (RefuseBrokenImport()).
std::optional<std::string> LookUp(WordList& english, WordList& turkish, std::string_view text);

// The English half of LookUp(), for lookups that reach the Turkish line
// another way: reopens both lists, refuses a broken-off import, and gives the
// number of the first English line that begins with `text` (none for an
// empty text), the Turkish list left at its first byte.
std::optional<std::uint64_t> FindEnglishLine(WordList& english, WordList& turkish,
                                             std::string_view text);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_LOOKUP_H_
