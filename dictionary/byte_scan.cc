#include "dictionary/byte_scan.h"

#include <string.h>

#include <algorithm>
#include <functional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vorbix {
namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';

#ifdef __SSE2__
unsigned Matches(const char* p, __m128i wanted) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)));
}
#endif

}  // namespace

std::size_t CountByte(const char* begin, const char* end, char byte) {
  std::size_t count = 0;
  const char* p = begin;
#ifdef __SSE2__
  const __m128i wanted = _mm_set1_epi8(byte);
  for (; end - p >= 16; p += 16) {
    count += static_cast<std::size_t>(__builtin_popcount(Matches(p, wanted)));
  }
#endif
  for (; p < end; ++p) count += *p == byte ? 1 : 0;
  return count;
}

std::size_t CountLineEnds(const char* begin, const char* end) {
  std::size_t count = 0;
  const char* p = begin;
#ifdef __SSE2__
  const __m128i cr = _mm_set1_epi8(kCr);
  const __m128i lf = _mm_set1_epi8(kLf);
  // Each block is compared with the block one byte further on, so every CR
  // meets the byte after it.
  for (; end - p >= 17; p += 16) {
    const unsigned lone_cr = Matches(p, cr) & ~Matches(p + 1, lf) & 0xFFFFu;
    count +=
        static_cast<std::size_t>(__builtin_popcount(Matches(p, lf)) + __builtin_popcount(lone_cr));
  }
#endif
  for (; p < end; ++p) {
    if (*p == kLf || (*p == kCr && (p + 1 == end || p[1] != kLf))) ++count;
  }
  return count;
}

const char* FindLastByte(const char* begin, const char* end, char byte) {
#ifdef __GLIBC__
  return static_cast<const char*>(::memrchr(begin, byte, static_cast<std::size_t>(end - begin)));
#else
  for (const char* p = end; p != begin;) {
    if (*--p == byte) return p;
  }
  return nullptr;
#endif
}

const char* FindBytes(const char* begin, const char* end, std::string_view needle) {
#ifdef __GLIBC__
  return static_cast<const char*>(
      ::memmem(begin, static_cast<std::size_t>(end - begin), needle.data(), needle.size()));
#else
  const char* hit =
      std::search(begin, end, std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
  return hit == end ? nullptr : hit;
#endif
}

}  // namespace vorbix
