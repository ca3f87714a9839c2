#include "bench/bench_lists.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vorbix::bench {
namespace {

constexpr std::uint64_t kScatter = 7919;  // prime, so coprime with 26^n

int CodeWidth(std::uint64_t lines) {
  int width = 1;
  for (std::uint64_t span = 26; span < lines; span *= 26) ++width;
  return width;
}

std::uint64_t Power26(int width) {
  std::uint64_t span = 1;
  for (int i = 0; i < width; ++i) span *= 26;
  return span;
}

// A different code for every line, scattered so that neighbouring lines do not
// share their first letters as they would when counting.
void AppendCode(std::string& line, std::uint64_t index, int width, std::uint64_t span) {
  std::uint64_t value = (index * kScatter + span / 3) % span;
  for (int i = 0; i < width; ++i) {
    line.push_back(static_cast<char>('a' + value % 26));
    value /= 26;
  }
}

constexpr std::array<std::string_view, 29> kTurkishLetters = {
    "a", "b", "c", "ç", "d", "e", "f", "g", "ğ", "h", "ı", "i", "j", "k", "l",
    "m", "n", "o", "ö", "p", "r", "s", "ş", "t", "u", "ü", "v", "y", "z"};

std::string_view LineEnd(LineEnds line_ends, std::uint64_t index) {
  static constexpr std::string_view kMixed[] = {"\n", "\r\n", "\r"};
  switch (line_ends) {
    case LineEnds::kLf:
      return "\n";
    case LineEnds::kCrLf:
      return "\r\n";
    case LineEnds::kMixed:
      return kMixed[index % 3];
  }
  return "\n";
}

}  // namespace

const char* LineEndsName(LineEnds line_ends) {
  switch (line_ends) {
    case LineEnds::kLf:
      return "LF";
    case LineEnds::kCrLf:
      return "CR LF";
    case LineEnds::kMixed:
      return "mixed";
  }
  return "?";
}

BenchLists WriteBenchLists(const std::filesystem::path& dir, std::uint64_t lines,
                           LineEnds line_ends) {
  if (lines < 3) throw std::invalid_argument("the lists need at least 3 lines");
  BenchLists lists;
  lists.dir = dir;
  lists.lines = lines;
  lists.line_ends = line_ends;
  std::filesystem::create_directories(dir / "share");

  const int width = CodeWidth(lines);
  const std::uint64_t span = Power26(width);
  const std::uint64_t early = std::min<std::uint64_t>(4999, lines / 4);
  // In a short list two of them may be the same line.
  const std::pair<std::uint64_t, Target*> targets[] = {{0, &lists.first},
                                                       {early, &lists.early},
                                                       {lines / 2, &lists.middle},
                                                       {lines - 1, &lists.last}};
  std::mt19937_64 random(lines);
  std::uniform_int_distribution<int> suffix_length(0, 8);
  std::uniform_int_distribution<int> letter(0, 25);
  std::uniform_int_distribution<int> turkish_length(3, 11);
  std::uniform_int_distribution<std::size_t> turkish_letter(0, kTurkishLetters.size() - 1);

  // Written in blocks so that memory stays small for any size of list.
  std::ofstream english(lists.EnglishPath(), std::ios::binary | std::ios::trunc);
  std::ofstream turkish(lists.TurkishPath(), std::ios::binary | std::ios::trunc);
  std::string english_block;
  std::string turkish_block;
  std::string word;
  std::string translation;
  for (std::uint64_t i = 0; i < lines; ++i) {
    word.clear();
    AppendCode(word, i, width, span);
    for (int n = suffix_length(random); n > 0; --n) {
      word.push_back(static_cast<char>('a' + letter(random)));
    }
    translation.clear();
    for (int n = turkish_length(random); n > 0; --n) {
      translation += kTurkishLetters[turkish_letter(random)];
    }

    const std::string_view end = LineEnd(line_ends, i);
    english_block.append(word).append(end);
    turkish_block.append(translation).append(end);
    lists.english_size += word.size() + end.size();
    lists.turkish_size += translation.size() + end.size();

    for (auto [index, target] : targets) {
      if (index != i) continue;
      target->word = word;
      target->answer = translation;
      target->found = true;
      target->line = i + 1;
      target->english_bytes = lists.english_size;
      target->turkish_bytes = lists.turkish_size;
    }
    if (english_block.size() >= (1 << 20) || i + 1 == lines) {
      english.write(english_block.data(), static_cast<std::streamsize>(english_block.size()));
      turkish.write(turkish_block.data(), static_cast<std::streamsize>(turkish_block.size()));
      english_block.clear();
      turkish_block.clear();
    }
  }
  if (!english.flush() || !turkish.flush()) {
    throw std::runtime_error("cannot write the word lists in " + dir.string());
  }

  lists.first.name = "first line";
  lists.early.name = "early line";
  lists.middle.name = "middle line";
  lists.last.name = "last line";
  lists.missing.name = "no match";
  // English lines hold letters only, so no line begins with this.
  lists.missing.word = "zzzzzz-none";
  lists.missing.line = lines;
  lists.missing.english_bytes = lists.english_size;
  return lists;
}

}  // namespace vorbix::bench
