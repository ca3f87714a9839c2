/*
 * Sends the three public scans through one table of function pointers, picked on the first call
 * and kept for the whole process. The pick goes from the processor's features to the tables it can
 * run, then to the last of these or the one the environment names. The byte-wise table built here
 * is in every such list, so the pick cannot come up empty.
 */
#include "dictionary/byte_scan.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dictionary/byte_scan_dispatch.h"
#include "dictionary/list_format.h"

namespace vorbix {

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

// The vector is local, but the tables it points to are static, so the returned reference stays
// valid.
const ByteScans& Choose() {
  const std::vector<const ByteScans*> available = AvailableScans();
  if (const char* wanted = std::getenv("VORBIX_SCAN"); wanted != nullptr) {
    for (const ByteScans* scans : available) {
      // A name that is unknown, or that this processor cannot run, matches nothing and leaves the
      // widest.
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

CpuFeatures ThisProcessor() {
  CpuFeatures cpu;
#if VORBIX_BYTE_SCAN_X86
  // The first use may come before the run-time library has looked at the
  // processor, from the constructor of some other static object.
  __builtin_cpu_init();
  cpu.avx2 = __builtin_cpu_supports("avx2") != 0;
  cpu.popcnt = __builtin_cpu_supports("popcnt") != 0;
  cpu.bmi1 = __builtin_cpu_supports("bmi") != 0;
#endif
  return cpu;
}

std::vector<const ByteScans*> ScansFor([[maybe_unused]] const CpuFeatures& cpu) {
  std::vector<const ByteScans*> available = {&PortableScans()};
#if VORBIX_BYTE_SCAN_X86
  // The order matters: Choose() takes the last entry as the widest.
  available.push_back(&Sse2Scans());
  // byte_scan_avx2.cc is built for all three.
  if (cpu.avx2 && cpu.popcnt && cpu.bmi1) available.push_back(&Avx2Scans());
#endif
  return available;
}

std::vector<const ByteScans*> AvailableScans() { return ScansFor(ThisProcessor()); }

const ByteScans& ChosenScans() {
  // Initialized once, even when threads race to the first call; later changes of VORBIX_SCAN have
  // no effect.
  static const ByteScans& chosen = Choose();
  return chosen;
}

}  // namespace internal
}  // namespace vorbix
