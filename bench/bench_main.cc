// Measures the lookup on a large generated pair of word lists: Google
// Benchmark figures for LookUp itself, then the same reads through wc and
// grep for comparison, then the peak memory of vorbix-lookup on a small and
// on the large pair. Prints figures only; nothing here passes or fails.
//
//   vorbix-bench [--lines=N] [Google Benchmark flags]
//
// N (also VORBIX_BENCH_LINES) is the number of lines of each list.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_lists.h"
#include "bench/lookup_bench.h"
#include "bench/process_stats.h"

namespace vorbix::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kDefaultLines = 2'000'000;
constexpr std::uint64_t kSmallLines = 1'000;
constexpr int kRuns = 5;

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

std::optional<std::uint64_t> ParseCount(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 3) return std::nullopt;
  return value;
}

// Takes --lines=N out of the arguments, so that Google Benchmark sees only
// its own flags.
std::optional<std::uint64_t> TakeLines(int& argc, char** argv, std::string& error) {
  std::optional<std::uint64_t> lines = kDefaultLines;
  if (const char* env = std::getenv("VORBIX_BENCH_LINES"); env != nullptr && *env != '\0') {
    lines = ParseCount(env);
    if (!lines) error = "VORBIX_BENCH_LINES must be a whole number of at least 3";
  }
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--lines=")) {
      lines = ParseCount(arg.substr(8));
      if (!lines) error = "--lines needs a whole number of at least 3";
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return lines;
}

double Megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / 1e6; }

void PrintRow(const std::string& what, std::uint64_t bytes, double seconds) {
  std::printf("  %-44s %10.3f %10.0f\n", what.c_str(), seconds * 1e3, Megabytes(bytes) / seconds);
}

void PrintComparison(const BenchLists& lists) {
  const std::string english = lists.EnglishPath().string();
  std::printf(
      "\nReading the English list (%.1f MB, %llu lines), page cache warm, best of %d, "
      "LC_ALL=C.\nMB/s counts the English bytes up to the matching line (1 MB = 10^6 bytes); "
      "the lookup\nalso reads as many Turkish lines. Processes include their start-up.\n",
      Megabytes(lists.english_size), static_cast<unsigned long long>(lists.lines), kRuns);
  std::printf("  %-44s %10s %10s\n", "", "ms", "MB/s");
  for (const Target* target : lists.Targets()) {
    std::printf("%s (line %llu, '%s'):\n", target->name.c_str(),
                static_cast<unsigned long long>(target->line), target->word.c_str());
    PrintRow("LookUp, in this process", target->english_bytes,
             BestLookUpSeconds(lists, *target, kRuns));
    PrintRow("vorbix-lookup -C DIR WORD", target->english_bytes,
             BestOf({VORBIX_LOOKUP_PATH, "-C", lists.dir.string(), target->word}, kRuns).seconds);
    PrintRow("grep -m1 -n '^WORD' english", target->english_bytes,
             BestOf({"grep", "-m1", "-n", "^" + target->word, english}, kRuns).seconds);
  }
  std::printf("whole file:\n");
  PrintRow("wc -l english", lists.english_size, BestOf({"wc", "-l", english}, kRuns).seconds);
  PrintRow("cat english > /dev/null", lists.english_size, BestOf({"cat", english}, kRuns).seconds);
  std::printf("  %-44s %10.3f\n", "true (starting a process, nothing read)",
              BestOf({"true"}, kRuns).seconds * 1e3);
}

void PrintMemory(const BenchLists& small, const BenchLists& large) {
  std::printf(
      "\nPeak memory (ru_maxrss) of vorbix-lookup looking up the word on the last line,\n"
      "which reads both lists to their end:\n");
  for (const BenchLists* lists : {&small, &large}) {
    const ProcessStats stats =
        BestOf({VORBIX_LOOKUP_PATH, "-C", lists->dir.string(), lists->last.word}, 3);
    std::printf("  %9llu lines, %8.2f MB + %8.2f MB: %7ld KiB (exit status %d)\n",
                static_cast<unsigned long long>(lists->lines), Megabytes(lists->english_size),
                Megabytes(lists->turkish_size), stats.max_rss_kib, stats.exit_code);
  }
}

int Main(int argc, char** argv) {
  std::string error;
  const std::optional<std::uint64_t> lines = TakeLines(argc, argv, error);
  if (!error.empty()) {
    std::fprintf(stderr, "vorbix-bench: %s\n", error.c_str());
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  TempDir temp;
  std::printf("Writing word lists of %llu lines in %s ...\n",
              static_cast<unsigned long long>(*lines), temp.path().c_str());
  std::fflush(stdout);
  const BenchLists large = WriteBenchLists(temp.path() / "large", *lines);
  const BenchLists crlf = WriteBenchLists(temp.path() / "crlf", *lines, LineEnds::kCrLf);
  const BenchLists mixed = WriteBenchLists(temp.path() / "mixed", *lines, LineEnds::kMixed);
  const BenchLists small = WriteBenchLists(temp.path() / "small", kSmallLines);
  for (const BenchLists* lists : {&large, &crlf, &mixed, &small}) {
    const std::string problem = CheckAnswers(*lists);
    if (!problem.empty()) {
      std::fprintf(stderr, "vorbix-bench: %s lists: %s\n", LineEndsName(lists->line_ends),
                   problem.c_str());
      return 1;
    }
  }

  for (const Target* target : large.Targets()) RegisterLookupBenchmark(large, *target);
  // Lists saved on Windows, or edited on several systems, take the scan's
  // slower paths.
  for (const BenchLists* lists : {&crlf, &mixed}) {
    RegisterLookupBenchmark(*lists, lists->last);
    RegisterLookupBenchmark(*lists, lists->missing);
  }
  benchmark::RunSpecifiedBenchmarks();
  std::fflush(stdout);
  PrintComparison(large);
  PrintMemory(small, large);
  benchmark::Shutdown();
  return 0;
}

}  // namespace
}  // namespace vorbix::bench

int main(int argc, char** argv) {
  try {
    return vorbix::bench::Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorbix-bench: %s\n", e.what());
    return 1;
  }
}
