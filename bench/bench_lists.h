#ifndef VORBIX_BENCH_BENCH_LISTS_H_
#define VORBIX_BENCH_BENCH_LISTS_H_

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vorbix::bench {

// One word to look up, with what the lookup must answer and how far it reads.
struct Target {
  std::string name;
  std::string word;
  // The Turkish line it must show; empty for a word that matches nothing.
  std::string answer;
  bool found = false;
  // 1-based number of the matching line; the line count when none matches.
  std::uint64_t line = 0;
  // Bytes of the English and the Turkish list that the lookup must read.
  std::uint64_t english_bytes = 0;
  std::uint64_t turkish_bytes = 0;
};

enum class LineEnds {
  kLf,
  // Mostly LF, with some CR LF and some CR, as in a list that was put
  // together from files of several systems.
  kSomeMixed,
  kCrLf,
  // LF, CR LF and CR in turn, as in a list edited on several systems.
  kMixed,
};

// A generated pair of word lists in `dir`/share, with words on the first,
// the middle and the last line and one that matches nothing.
struct BenchLists {
  std::filesystem::path dir;
  std::uint64_t lines = 0;
  std::uint64_t english_size = 0;
  std::uint64_t turkish_size = 0;
  LineEnds line_ends = LineEnds::kLf;
  Target first;
  Target middle;
  Target last;
  Target missing;

  std::array<const Target*, 4> Targets() const { return {&first, &middle, &last, &missing}; }
  std::array<Target*, 4> Targets() { return {&first, &middle, &last, &missing}; }
  std::filesystem::path EnglishPath() const { return dir / "share" / "english"; }
  std::filesystem::path TurkishPath() const { return dir / "share" / "turkish"; }
};

// Writes `lines` English lines of word-like length (about ten bytes each) and
// as many Turkish ones (about a hundred bytes each, UTF-8 with Turkish
// letters), both with `line_ends`, and a description of the targets beside
// them (read back by ReadBenchLists). Every English line begins with a letter
// code of its own, so each target word matches its line only. The same
// `lines` always gives the same files.
BenchLists WriteBenchLists(const std::filesystem::path& dir, std::uint64_t lines,
                           LineEnds line_ends = LineEnds::kSomeMixed);

// The lists that WriteBenchLists wrote in `dir`. Throws when they are not
// there.
BenchLists ReadBenchLists(const std::filesystem::path& dir);

// "LF", "CR LF", "some CR LF and CR" or "mixed".
const char* LineEndsName(LineEnds line_ends);

}  // namespace vorbix::bench

#endif  // VORBIX_BENCH_BENCH_LISTS_H_
