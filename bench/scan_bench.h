#ifndef VORBIX_BENCH_SCAN_BENCH_H_
#define VORBIX_BENCH_SCAN_BENCH_H_

#include "bench/bench_lists.h"

namespace vorbix::bench {

// Registers the buffer scans of every kind this processor runs (portable,
// SSE2, AVX2) on the first buffer's worth of the English list, held in memory:
// how fast the lookup could go if reading cost nothing.
void RegisterScanBenchmarks(const BenchLists& lists);

}  // namespace vorbix::bench

#endif  // VORBIX_BENCH_SCAN_BENCH_H_
