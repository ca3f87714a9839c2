// The scans with 32-byte AVX2 vectors, for the processors that have them
// (chosen at run time). Everything after the target switch below is built for
// AVX2 and stays local to this file, so no function of it can run on a
// processor without AVX2 by mistake. The scans are chosen only where the
// processor has every set named in the switch (ScansFor in byte_scan.cc).

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dictionary/byte_scan.h"
#include "dictionary/byte_scan_dispatch.h"
#include "dictionary/list_format.h"

#if VORBIX_BYTE_SCAN_X86
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,popcnt,bmi"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt,bmi")
#endif

namespace vorbix::internal {
namespace {

struct Avx2 {
  using V = __m256i;
  static constexpr std::ptrdiff_t kWidth = 32;
  static V Load(const char* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static V Set(char c) { return _mm256_set1_epi8(c); }
  static V Zero() { return _mm256_setzero_si256(); }
  static V Eq(V a, V b) { return _mm256_cmpeq_epi8(a, b); }
  static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  static V And(V a, V b) { return _mm256_and_si256(a, b); }
  static V AndNot(V a, V b) { return _mm256_andnot_si256(b, a); }
  static std::uint64_t Mask(V a) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(a)); }
  static bool Any(V a) { return _mm256_testz_si256(a, a) == 0; }
  static V Count(V counts, V set) { return _mm256_sub_epi8(counts, set); }
  static V SumCounts(V counts) { return _mm256_sad_epu8(counts, _mm256_setzero_si256()); }
  static V Add64(V a, V b) { return _mm256_add_epi64(a, b); }
  static std::uint64_t Total(V sums) {
    std::uint64_t lanes[4];
    std::memcpy(lanes, &sums, sizeof lanes);
    return lanes[0] + lanes[1] + lanes[2] + lanes[3];
  }
  static std::uint64_t PopCount(std::uint64_t mask) {
    return static_cast<std::uint64_t>(__builtin_popcountll(mask));
  }
};

#include "dictionary/byte_scan_kernel.inc"

LineScan ScanLinesAvx2(const char* begin, const char* end, const char* prefix, std::size_t size) {
  return ScanLinesWith<Avx2>(begin, end, prefix, size);
}

}  // namespace

const ByteScans& Avx2Scans() {
  static constexpr ByteScans kScans = {"avx2", FindLineEndWith<Avx2>, ScanLinesAvx2,
                                       SkipLineEndsWith<Avx2>};
  return kScans;
}

}  // namespace vorbix::internal

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif  // VORBIX_BYTE_SCAN_X86
