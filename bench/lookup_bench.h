#ifndef VORBIX_BENCH_LOOKUP_BENCH_H_
#define VORBIX_BENCH_LOOKUP_BENCH_H_

#include <string>

#include "bench/bench_lists.h"

namespace vorbix::bench {

// Looks every target word up once; returns what went wrong, or nothing when
// every answer is the one the lists were written with.
std::string CheckAnswers(const BenchLists& lists);

// Registers LookUp of `target` with Google Benchmark, reporting the English
// bytes and lines scanned per second. `lists` must outlive the run.
void RegisterLookupBenchmark(const BenchLists& lists, const Target& target);

}  // namespace vorbix::bench

#endif  // VORBIX_BENCH_LOOKUP_BENCH_H_
