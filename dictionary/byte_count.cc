/*
 * Counts a byte's occurrences 16 bytes per step where SSE2 is built in, and one by one for the
 * rest.
 */
#include "dictionary/byte_count.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vorbix {

std::size_t CountByte(const char* begin, const char* end, char byte) {
  std::size_t count = 0;
  const char* p = begin;
#ifdef __SSE2__
  const __m128i wanted = _mm_set1_epi8(byte);
  for (; end - p >= 16; p += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Each matching byte sets one mask bit, so the popcount is the block's matches.
    count += static_cast<std::size_t>(__builtin_popcount(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)))));
  }
#endif
  for (; p < end; ++p) count += *p == byte ? 1 : 0;
  return count;
}

}  // namespace vorbix
