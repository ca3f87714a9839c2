#ifndef VORBIX_DICTIONARY_INDEX_PLACED_LOOKUP_H_
#define VORBIX_DICTIONARY_INDEX_PLACED_LOOKUP_H_

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/word_list.h"

namespace vorbix {

// What LookUp() returns, byte for byte, and as it fails. The English list is
// scanned as LookUp() scans it; the Turkish line is read from the nearest
// kept place before it (line_places.h) when a file of places made from these
// very lists is there, and otherwise by counting every line before it.
// Memory is that of LookUp(): one place is read, not all of them.
std::optional<std::string> LookUpWithPlaces(WordList& english, WordList& turkish,
                                            std::string_view text);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_INDEX_PLACED_LOOKUP_H_
