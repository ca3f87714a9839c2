#ifndef VORBIX_DICTIONARY_BYTE_COUNT_H_
#define VORBIX_DICTIONARY_BYTE_COUNT_H_

#include <cstddef>

namespace vorbix {

// How often `byte` occurs in [begin, end): many bytes at a time, as counting
// the line ends of a whole buffer is on the lookup's hot path.
std::size_t CountByte(const char* begin, const char* end, char byte);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_BYTE_COUNT_H_
