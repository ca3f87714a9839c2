#include "bench/lookup_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

}  // namespace

std::string CheckAnswers(const BenchLists& lists) {
  BoundLists bound(lists);
  for (const Target* target : lists.Targets()) {
    const std::optional<std::string> answer = LookUp(bound.english, bound.turkish, target->word);
    if (answer.has_value() != target->found || answer.value_or("") != target->answer) {
      return "wrong answer for the word on the " + target->name + " ('" + target->word + "')";
    }
  }
  return "";
}

void RegisterLookupBenchmark(const BenchLists& lists, const Target& target) {
  std::string name = "LookUp/";
  if (lists.line_ends != LineEnds::kLf) name += LineEndsName(lists.line_ends) + std::string("/");
  name += target.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  benchmark::RegisterBenchmark(name.c_str(), [&lists, &target](benchmark::State& state) {
    BoundLists bound(lists);
    for (auto _ : state) {
      std::optional<std::string> answer = LookUp(bound.english, bound.turkish, target.word);
      benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(target.english_bytes));
    state.counters["line"] = static_cast<double>(target.line);
  })->Unit(benchmark::kMillisecond);
}

double BestLookUpSeconds(const BenchLists& lists, const Target& target, int runs) {
  BoundLists bound(lists);
  double best = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> answer = LookUp(bound.english, bound.turkish, target.word);
    benchmark::DoNotOptimize(answer);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = i == 0 ? seconds : std::min(best, seconds);
  }
  return best;
}

}  // namespace vorbix::bench
