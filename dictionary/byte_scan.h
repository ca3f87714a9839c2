#ifndef VORBIX_DICTIONARY_BYTE_SCAN_H_
#define VORBIX_DICTIONARY_BYTE_SCAN_H_

#include <cstddef>
#include <string_view>

namespace vorbix {

// Scans of a whole buffer, many bytes at a time: they are on the lookup's hot
// path.

// How often `byte` occurs in [begin, end).
std::size_t CountByte(const char* begin, const char* end, char byte);

// How many lines end in [begin, end): every LF, and every CR that is not
// followed by LF. A CR in the last place counts, so `end` must not split a
// CR LF.
std::size_t CountLineEnds(const char* begin, const char* end);

// The last `byte` in [begin, end), or null.
const char* FindLastByte(const char* begin, const char* end, char byte);

// The first place where `needle` (not empty) lies wholly in [begin, end), or
// null.
const char* FindBytes(const char* begin, const char* end, std::string_view needle);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_BYTE_SCAN_H_
