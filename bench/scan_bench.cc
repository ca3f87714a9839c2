/*
 * Times the line scanners alone, without file reading in the measured loop. The start of the
 * English list is loaded once and shared by two benchmarks for each available scanner: one
 * searches for a prefix that no generated line has, the other skips over line ends.
 */
#include "bench/scan_bench.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "dictionary/byte_scan_dispatch.h"
#include "dictionary/word_list.h"

namespace vorbix::bench {
namespace {

std::shared_ptr<const std::string> FirstBuffer(const BenchLists& lists) {
  auto buffer = std::make_shared<std::string>(WordList::kDefaultBufferSize, '\0');
  std::ifstream in(lists.EnglishPath(), std::ios::binary);
  in.read(buffer->data(), static_cast<std::streamsize>(buffer->size()));
  // A list shorter than the buffer leaves it partly filled, so it is cut to the bytes read. A
  // failed open reads 0 bytes and ends in the error below.
  buffer->resize(static_cast<std::size_t>(in.gcount()));
  if (buffer->empty()) throw std::runtime_error("cannot read " + lists.EnglishPath().string());
  return buffer;
}

}  // namespace

void RegisterScanBenchmarks(const BenchLists& lists) {
  // The lambdas run after this function has returned; each holds a copy of the shared pointer,
  // which keeps the buffer alive until then.
  const std::shared_ptr<const std::string> buffer = FirstBuffer(lists);
  for (const internal::ByteScans* scans : internal::AvailableScans()) {
    const std::string kind = scans->name;
    benchmark::RegisterBenchmark(
        ("Scan/" + kind + "/no_match").c_str(), [buffer, scans](benchmark::State& state) {
          const char* const begin = buffer->data();
          const std::string_view prefix = "zzzzzz-none";
          for (auto _ : state) {
            LineScan scan =
                scans->scan_lines(begin, begin + buffer->size(), prefix.data(), prefix.size());
            benchmark::DoNotOptimize(scan);
          }
          state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer->size()));
        });
    benchmark::RegisterBenchmark(
        ("Scan/" + kind + "/skip_lines").c_str(), [buffer, scans](benchmark::State& state) {
          const char* const begin = buffer->data();
          for (auto _ : state) {
            // The limit is the largest 64-bit value, more line ends than a buffer can hold, so the
            // pass covers all the bytes counted below.
            LineSkip skip = scans->skip_line_ends(begin, begin + buffer->size(), ~0ull);
            benchmark::DoNotOptimize(skip);
          }
          state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer->size()));
        });
  }
}

}  // namespace vorbix::bench
