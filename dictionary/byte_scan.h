#ifndef VORBIX_DICTIONARY_BYTE_SCAN_H_
#define VORBIX_DICTIONARY_BYTE_SCAN_H_

#include <cstddef>
#include <string_view>

namespace vorbix {

// Scans of a whole buffer, many bytes at a time: they are on the lookup's hot
// path.

// How often `byte` occurs in [begin, end).
std::size_t CountByte(const char* begin, const char* end, char byte);

// The first CR in [begin, end) that is not followed by LF, or `end`. A CR in
// the last place counts, since what follows it is not known.
const char* FindLoneCr(const char* begin, const char* end);

// The last `byte` in [begin, end), or null.
const char* FindLastByte(const char* begin, const char* end, char byte);

// The first place where `needle` (not empty) lies wholly in [begin, end), or
// null.
const char* FindBytes(const char* begin, const char* end, std::string_view needle);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_BYTE_SCAN_H_
