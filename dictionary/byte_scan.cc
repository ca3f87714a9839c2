#include "dictionary/byte_scan.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dictionary/byte_scan_dispatch.h"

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

const char* FindLineEnd(const char* begin, const char* end) {
  return internal::ChosenScans().find_line_end(begin, end);
}

LineScan ScanLines(const char* begin, const char* end, std::string_view prefix) {
  return internal::ChosenScans().scan_lines(begin, end, prefix.data(), prefix.size());
}

LineSkip SkipLineEnds(const char* begin, const char* end, std::uint64_t count) {
  return internal::ChosenScans().skip_line_ends(begin, end, count);
}

namespace internal {
namespace {

#include "dictionary/byte_scan_kernel.inc"

LineScan ScanLinesPortable(const char* begin, const char* end, const char* prefix,
                           std::size_t size) {
  return ScanLinesFrom(begin, end, begin, 0, prefix, size);
}

LineSkip SkipLineEndsPortable(const char* begin, const char* end, std::uint64_t count) {
  return SkipLineEndsFrom(begin, end, begin, 0, count);
}

const ByteScans& Choose() {
  const std::vector<const ByteScans*> available = AvailableScans();
  if (const char* wanted = std::getenv("VORBIX_SCAN"); wanted != nullptr) {
    for (const ByteScans* scans : available) {
      if (std::strcmp(scans->name, wanted) == 0) return *scans;
    }
  }
  return *available.back();
}

}  // namespace

const ByteScans& PortableScans() {
  static constexpr ByteScans kScans = {"portable", FindLineEndFrom, ScanLinesPortable,
                                       SkipLineEndsPortable};
  return kScans;
}

std::vector<const ByteScans*> AvailableScans() {
  std::vector<const ByteScans*> available = {&PortableScans()};
#if VORBIX_BYTE_SCAN_X86
  available.push_back(&Sse2Scans());
  // The first use may come before the run-time library has looked at the
  // processor, from the constructor of some other static object.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) available.push_back(&Avx2Scans());
#endif
  return available;
}

const ByteScans& ChosenScans() {
  static const ByteScans& chosen = Choose();
  return chosen;
}

}  // namespace internal
}  // namespace vorbix
