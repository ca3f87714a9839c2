// The scans with 16-byte SSE2 vectors, which every x86-64 processor has.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dictionary/byte_scan.h"
#include "dictionary/byte_scan_dispatch.h"
#include "dictionary/list_format.h"

#if VORBIX_BYTE_SCAN_X86
#include <emmintrin.h>

namespace vorbix::internal {
namespace {

// The vector operations handed to the kernel's templates. Names and meanings must stay in step
// with Avx2, since the same kernel text is compiled against both.
struct Sse2 {
  using V = __m128i;
  static constexpr std::ptrdiff_t kWidth = 16;
  static V Load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static V Set(char c) { return _mm_set1_epi8(c); }
  static V Zero() { return _mm_setzero_si128(); }
  static V Eq(V a, V b) { return _mm_cmpeq_epi8(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  // The bytes of `a` where `b` is clear: the intrinsic inverts its first operand, hence the swap.
  // 0xFF and 0x0F give 0xF0.
  static V AndNot(V a, V b) { return _mm_andnot_si128(b, a); }
  // Bit i stands for byte i, so the lowest set bit is the earliest match; only the low 16 bits are
  // used.
  static std::uint64_t Mask(V a) { return static_cast<unsigned>(_mm_movemask_epi8(a)); }
  static bool Any(V a) { return _mm_movemask_epi8(a) != 0; }
  // A set byte is all ones, -1: subtracting it counts one.
  static V Count(V counts, V set) { return _mm_sub_epi8(counts, set); }
  // Adds each half's eight byte counters into a 64-bit lane. A byte counter wraps after 255, so
  // sums must be taken before a 256th Count.
  static V SumCounts(V counts) { return _mm_sad_epu8(counts, _mm_setzero_si128()); }
  static V Add64(V a, V b) { return _mm_add_epi64(a, b); }
  static std::uint64_t Total(V sums) {
    std::uint64_t lanes[2];
    std::memcpy(lanes, &sums, sizeof lanes);
    return lanes[0] + lanes[1];
  }
  // Without POPCNT, which x86-64 does not promise.
  static std::uint64_t PopCount(std::uint64_t mask) {
    std::uint64_t count = 0;
    // Each round clears the lowest set bit: 1011 becomes 1010, 1000, then 0, giving 3.
    for (; mask != 0; mask &= mask - 1) ++count;
    return count;
  }
};

#include "dictionary/byte_scan_kernel.inc"

LineScan ScanLinesSse2(const char* begin, const char* end, const char* prefix, std::size_t size) {
  return ScanLinesWith<Sse2>(begin, end, prefix, size);
}

}  // namespace

const ByteScans& Sse2Scans() {
  static constexpr ByteScans kScans = {"sse2", FindLineEndWith<Sse2>, ScanLinesSse2,
                                       SkipLineEndsWith<Sse2>};
  return kScans;
}

}  // namespace vorbix::internal

#endif  // VORBIX_BYTE_SCAN_X86
