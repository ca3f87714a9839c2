// Which ways of scanning a processor gets, from the features it reports.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/byte_scan_dispatch.h"

namespace vorbix {
namespace {

using internal::CpuFeatures;
using Names = std::vector<std::string>;

Names ScanNames(const CpuFeatures& cpu) {
  Names names;
  for (const internal::ByteScans* scans : internal::ScansFor(cpu)) names.emplace_back(scans->name);
  return names;
}

#if VORBIX_BYTE_SCAN_X86
// The AVX2 scans hold POPCNT, BLSR and ANDN as well: a processor (or a
// virtual machine) that reports AVX2 without POPCNT or BMI1 would die of an
// illegal instruction in them.
TEST(ScanChoiceTest, AvxTwoOnlyWithEverythingItIsBuiltFor) {
  const struct {
    CpuFeatures cpu;
    Names scans;
  } cases[] = {
      {{.avx2 = false, .popcnt = false, .bmi1 = false}, {"portable", "sse2"}},
      {{.avx2 = false, .popcnt = true, .bmi1 = true}, {"portable", "sse2"}},
      {{.avx2 = true, .popcnt = false, .bmi1 = false}, {"portable", "sse2"}},
      {{.avx2 = true, .popcnt = true, .bmi1 = false}, {"portable", "sse2"}},
      {{.avx2 = true, .popcnt = false, .bmi1 = true}, {"portable", "sse2"}},
      {{.avx2 = true, .popcnt = true, .bmi1 = true}, {"portable", "sse2", "avx2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "avx2 " << c.cpu.avx2 << ", popcnt " << c.cpu.popcnt
                                      << ", bmi1 " << c.cpu.bmi1);
    EXPECT_EQ(ScanNames(c.cpu), c.scans);
  }
}
#else
TEST(ScanChoiceTest, ByteWiseWhereNoVectorScanIsBuilt) {
  EXPECT_EQ(ScanNames({.avx2 = true, .popcnt = true, .bmi1 = true}), Names{"portable"});
}
#endif

// The runs of the lookup tests through each narrower scan
// (tests/dictionary/CMakeLists.txt) name theirs in VORBIX_SCAN: they must
// get that one, not the widest again. Without it the widest is taken.
TEST(ScanChoiceTest, TakesTheScanThatVorbixScanNamesOrTheWidest) {
  const char* wanted = std::getenv("VORBIX_SCAN");
  if (wanted != nullptr) {
    EXPECT_STREQ(internal::ChosenScans().name, wanted);
  } else {
    EXPECT_STREQ(internal::ChosenScans().name, internal::AvailableScans().back()->name);
  }
}

}  // namespace
}  // namespace vorbix
