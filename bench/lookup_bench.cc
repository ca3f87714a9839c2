/*
 * Checks and times whole lookups over generated lists. CheckAnswers compares each target's result
 * with the recorded one, and RegisterLookupBenchmark only stores a benchmark, which runs later
 * when the library is told to run. Both bind their own pair of word lists, so they share no open
 * files.
 */
#include "bench/lookup_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"

namespace vorbix::bench {
namespace {

// The lists of `lists`, bound by absolute path; LookUp opens them itself.
struct BoundLists {
  explicit BoundLists(const BenchLists& lists) {
    english.Bind(lists.EnglishPath().string());
    turkish.Bind(lists.TurkishPath().string());
  }
  WordList english;
  WordList turkish;
};

// "1e4" for 10000, the line count itself when it is no power of ten.
std::string SizeName(std::uint64_t lines) {
  // 20000 stops at a rest of 2 and so keeps its digits.
  int exponent = 0;
  std::uint64_t rest = lines;
  while (rest >= 10 && rest % 10 == 0) {
    rest /= 10;
    ++exponent;
  }
  return rest == 1 ? "1e" + std::to_string(exponent) : std::to_string(lines);
}

}  // namespace

std::string CheckAnswers(const BenchLists& lists) {
  BoundLists bound(lists);
  for (const Target* target : lists.Targets()) {
    const std::optional<std::string> answer = LookUp(bound.english, bound.turkish, target->word);
    // Both parts are needed: the text alone could not tell a match with an empty translation from
    // no match.
    if (answer.has_value() != target->found || answer.value_or("") != target->answer) {
      return "wrong answer for the word on the " + target->name + " ('" + target->word + "')";
    }
  }
  return "";
}

void RegisterLookupBenchmark(const BenchLists& lists, const Target& target) {
  std::string name = "LookUp/" + SizeName(lists.lines) + "/";
  // Lists of one size may exist with several line ends, so the others are named to keep the
  // benchmarks apart, as in "LookUp/1e6/CR_LF/last_line".
  if (lists.line_ends != LineEnds::kSomeMixed) {
    name += LineEndsName(lists.line_ends) + std::string("/");
  }
  name += target.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  // The references are used when the benchmark runs, so target has to outlive the run just as
  // lists does.
  benchmark::RegisterBenchmark(name.c_str(), [&lists, &target](benchmark::State& state) {
    // Bound before the loop, which keeps the binding out of the measured time.
    BoundLists bound(lists);
    for (auto _ : state) {
      std::optional<std::string> answer = LookUp(bound.english, bound.turkish, target.word);
      benchmark::DoNotOptimize(answer);
    }
    // Bytes and lines of the English list read up to the match.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(target.english_bytes));
    // The 1-based line number equals the count of lines read up to the match.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(target.line));
  })->Unit(benchmark::kMillisecond);
}

}  // namespace vorbix::bench
