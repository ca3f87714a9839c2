// Google Benchmark figures for the core lookup: the word on the first, the
// middle and the last line and one that matches nothing, on lists of several
// sizes, with the English bytes (and lines) read per second. Prints figures
// only; nothing here passes or fails.
//
//   vorbix-bench [--lines=N,N...] [--lists=DIR]... [Google Benchmark flags]
//
// Each --lists=DIR names lists written by vorbix-make-lists; without one,
// lists of each size N (also VORBIX_BENCH_LINES, default 10^4, 10^5, 10^6)
// are written to a temporary folder and removed afterwards, and the largest
// also with only LF, only CR LF and every kind in turn.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_lists.h"
#include "bench/lookup_bench.h"
#include "bench/reported_main.h"
#include "bench/scan_bench.h"

namespace vorbix::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaultLines = "10000,100000,1000000";

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vorbix-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot make a temporary folder: " +
                               std::string(std::strerror(errno)));
    }
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The sizes in a list such as "10000,1000000"; nothing when one is not a
// whole number of at least 3.
std::optional<std::vector<std::uint64_t>> ParseSizes(std::string_view text) {
  std::vector<std::uint64_t> sizes;
  while (true) {
    const std::string_view item = text.substr(0, text.find(','));
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (error != std::errc() || end != item.data() + item.size() || value < 3) return std::nullopt;
    sizes.push_back(value);
    if (item.size() == text.size()) return sizes;
    text.remove_prefix(item.size() + 1);
  }
}

struct Options {
  std::vector<std::uint64_t> sizes;
  std::vector<fs::path> lists;
};

// Takes the options out of the arguments, so that Google Benchmark sees only
// its own flags.
Options TakeOptions(int& argc, char** argv) {
  Options options;
  const char* env = std::getenv("VORBIX_BENCH_LINES");
  const std::string_view sizes = env != nullptr && *env != '\0' ? env : kDefaultLines;
  std::optional<std::vector<std::uint64_t>> parsed = ParseSizes(sizes);
  if (!parsed) throw std::invalid_argument("VORBIX_BENCH_LINES must be sizes of at least 3");
  options.sizes = *parsed;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--lines=")) {
      parsed = ParseSizes(arg.substr(8));
      if (!parsed) throw std::invalid_argument("--lines needs sizes of at least 3, as 1000,20000");
      options.sizes = *parsed;
    } else if (arg.starts_with("--lists=")) {
      options.lists.emplace_back(arg.substr(8));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return options;
}

int Main(int argc, char** argv) {
  const Options options = TakeOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  std::optional<TempDir> temp;
  // A deque, so that the lists stay where the registered benchmarks see them.
  std::deque<BenchLists> all;
  if (!options.lists.empty()) {
    for (const fs::path& dir : options.lists) all.push_back(ReadBenchLists(dir));
  } else {
    temp.emplace();
    std::uint64_t largest = 0;
    for (const std::uint64_t lines : options.sizes) {
      std::printf("Writing word lists of %llu lines in %s ...\n",
                  static_cast<unsigned long long>(lines), temp->path().c_str());
      std::fflush(stdout);
      all.push_back(WriteBenchLists(temp->path() / std::to_string(lines), lines));
      largest = std::max(largest, lines);
    }
    // Lists saved on Windows, or edited on several systems, take the scan's
    // other paths.
    for (const LineEnds ends : {LineEnds::kLf, LineEnds::kCrLf, LineEnds::kMixed}) {
      const std::string name =
          std::to_string(largest) + "-" + std::to_string(static_cast<int>(ends));
      all.push_back(WriteBenchLists(temp->path() / name, largest, ends));
    }
  }
  RegisterScanBenchmarks(all.front());
  for (const BenchLists& lists : all) {
    const std::string problem = CheckAnswers(lists);
    if (!problem.empty()) {
      std::fprintf(stderr, "vorbix-bench: lists in %s: %s\n", lists.dir.c_str(), problem.c_str());
      return 1;
    }
    for (const Target* target : lists.Targets()) {
      // On the other line ends only the full scans tell something new.
      if (lists.line_ends != LineEnds::kSomeMixed && target->found && target != &lists.last) {
        continue;
      }
      RegisterLookupBenchmark(lists, *target);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace
}  // namespace vorbix::bench

int main(int argc, char** argv) {
  return vorbix::bench::RunReportingErrors("vorbix-bench", vorbix::bench::Main, argc, argv);
}
