#ifndef VORBIX_TESTS_SUPPORT_REFERENCE_WORD_LIST_H_
#define VORBIX_TESTS_SUPPORT_REFERENCE_WORD_LIST_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix::testing {

// Deliberately plain byte-by-byte readings of word lists, with no buffers and
// no cleverness, to check the fast reader and the lookup against.

// The lines a WordList yields, by ReadLine() until AtEnd(), from a file that
// holds `bytes`: a UTF-8 byte-order mark at the very start is dropped; LF, CR
// and CR LF each end a line; byte 26 ends the data wherever it stands; every
// other byte is content. A final line needs no end, a final end adds no line,
// and an empty file has no lines.
std::vector<std::string> ReferenceLines(std::string_view bytes);

// What vorbix::LookUp returns for `text` on lists that hold `english_bytes`
// and `turkish_bytes`: nothing for an empty text, for a text that holds LF,
// CR or byte 26, or when no English line begins with `text` (exact bytes);
// otherwise the Turkish line with the same index, or an empty string when the
// Turkish list is shorter.
std::optional<std::string> ReferenceLookUp(std::string_view english_bytes,
                                           std::string_view turkish_bytes, std::string_view text);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_REFERENCE_WORD_LIST_H_
