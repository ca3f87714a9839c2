// Writes a generated pair of word lists for the benchmarks:
//
//   vorbix-make-lists DIR LINES [lf|crlf|some|mixed]
//
// DIR/share/english and DIR/share/turkish get LINES lines each (line ends:
// some CR LF and CR among LF by default), DIR/targets.tsv the words to look
// up. Then it prints, one a line, the word on the first, the middle and the
// last line and one that matches nothing.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "bench/bench_lists.h"
#include "bench/reported_main.h"

namespace vorbix::bench {
namespace {

int Main(int argc, char** argv) {
  std::uint64_t lines = 0;
  const std::string_view count = argc >= 3 ? argv[2] : "";
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), lines);
  LineEnds line_ends = LineEnds::kSomeMixed;
  const std::string_view ends = argc >= 4 ? argv[3] : "some";
  bool ends_known = true;
  if (ends == "lf") {
    line_ends = LineEnds::kLf;
  } else if (ends == "crlf") {
    line_ends = LineEnds::kCrLf;
  } else if (ends == "mixed") {
    line_ends = LineEnds::kMixed;
  } else if (ends != "some") {
    ends_known = false;
  }
  if (argc < 3 || argc > 4 || error != std::errc() || end != count.data() + count.size() ||
      lines < 3 || !ends_known) {
    std::fprintf(stderr, "usage: vorbix-make-lists DIR LINES [lf|crlf|some|mixed] (LINES >= 3)\n");
    return 2;
  }
  const BenchLists lists = WriteBenchLists(argv[1], lines, line_ends);
  for (const Target* target : lists.Targets()) std::printf("%s\n", target->word.c_str());
  return 0;
}

}  // namespace
}  // namespace vorbix::bench

int main(int argc, char** argv) {
  return vorbix::bench::RunReportingErrors("vorbix-make-lists", vorbix::bench::Main, argc, argv);
}
