/*
 * Generates the pair of word lists that the benchmarks search, and reads their description back.
 * Writing builds both lists line by line from one random generator and notes, for the chosen
 * lines, the word, its translation and the bytes written so far. That record goes to targets.tsv
 * only after both lists are flushed without error. Reading parses the record alone and just checks
 * that the two lists exist. Both directions share one tab-separated format, so a change to the
 * fields on one side needs the same change on the other.
 */
#include "bench/bench_lists.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorbix::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kScatter = 7919;  // prime, so coprime with 26^n
constexpr char kTargetsFile[] = "targets.tsv";

// The smallest width whose 26^width codes are enough for all lines: 26 lines need 1 letter, 27
// need 2, and 10000 need 3, because 26^2 is 676 and 26^3 is 17576.
int CodeWidth(std::uint64_t lines) {
  int width = 1;
  for (std::uint64_t span = 26; span < lines; span *= 26) ++width;
  return width;
}

// The number of codes of this width, which is also the modulus in AppendCode.
std::uint64_t Power26(int width) {
  std::uint64_t span = 1;
  for (int i = 0; i < width; ++i) span *= 26;
  return span;
}

// A different code for every line, scattered so that neighbouring lines do not
// share their first letters as they would when counting.
void AppendCode(std::string& line, std::uint64_t index, int width, std::uint64_t span) {
  // Multiplying by a number coprime with span permutes 0 to span-1, so indexes below span give
  // different codes. With width 3, index 0 gives 17576 / 3 = 5858 and index 1 gives 13777. The
  // loop writes the lowest base-26 digit first, so these become "iri" and "xju".
  std::uint64_t value = (index * kScatter + span / 3) % span;
  for (int i = 0; i < width; ++i) {
    line.push_back(static_cast<char>('a' + value % 26));
    value /= 26;
  }
}

// Strings and not chars, because letters such as ç and ş take two bytes in UTF-8.
constexpr std::array<std::string_view, 29> kTurkishLetters = {
    "a", "b", "c", "ç", "d", "e", "f", "g", "ğ", "h", "ı", "i", "j", "k", "l",
    "m", "n", "o", "ö", "p", "r", "s", "ş", "t", "u", "ü", "v", "y", "z"};

// Turkish-looking words to build the translations from: drawing whole words
// keeps writing a gigabyte of them quick.
std::vector<std::string> TurkishWords(std::mt19937_64& random) {
  // Lengths count letters, so a word of 9 letters can take up to 18 bytes.
  std::uniform_int_distribution<int> length(2, 9);
  std::uniform_int_distribution<std::size_t> letter(0, kTurkishLetters.size() - 1);
  std::vector<std::string> words(4096);
  for (std::string& word : words) {
    for (int n = length(random); n > 0; --n) word += kTurkishLetters[letter(random)];
  }
  return words;
}

// Only kSomeMixed draws from the generator here. A list with that setting therefore differs in its
// text from one of the same size with another setting, while the other three share their words and
// translations. kMixed goes by index: LF for 0, CR LF for 1, CR for 2, then LF again.
std::string_view LineEnd(LineEnds line_ends, std::uint64_t index, std::mt19937_64& random) {
  static constexpr std::string_view kMixed[] = {"\n", "\r\n", "\r"};
  switch (line_ends) {
    case LineEnds::kLf:
      return "\n";
    case LineEnds::kCrLf:
      return "\r\n";
    case LineEnds::kSomeMixed: {
      // One line in fifty ends in CR LF, one in fifty in CR.
      const std::uint64_t draw = random() % 50;
      return draw == 0 ? "\r\n" : draw == 1 ? "\r" : "\n";
    }
    case LineEnds::kMixed:
      return kMixed[index % 3];
  }
  return "\n";
}

// One row of eight fields, counting the "target" tag. The values need no escaping, since names,
// words and translations hold no tab or line end.
void WriteTarget(std::ofstream& out, const Target& target) {
  out << "target\t" << target.name << '\t' << target.word << '\t' << (target.found ? 1 : 0) << '\t'
      << target.line << '\t' << target.english_bytes << '\t' << target.turkish_bytes << '\t'
      << target.answer << '\n';
}

// Splits at every tab and keeps empty fields, so the row of the missing word, which ends in a tab
// before its empty answer, still has eight. The views point into the caller's line and last only
// as long as its text is unchanged.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// The whole field must be digits that fit 64 bits; an empty field, a sign, trailing characters or
// an overflow throws.
std::uint64_t Number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error("not a number in " + std::string(kTargetsFile) + ": " +
                             std::string(text));
  }
  return value;
}

}  // namespace

const char* LineEndsName(LineEnds line_ends) {
  switch (line_ends) {
    case LineEnds::kLf:
      return "LF";
    case LineEnds::kCrLf:
      return "CR LF";
    case LineEnds::kSomeMixed:
      return "some CR LF and CR";
    case LineEnds::kMixed:
      return "mixed";
  }
  // Reached for a value that has no enumerator, as a cast from a stored number can give.
  return "?";
}

BenchLists WriteBenchLists(const fs::path& dir, std::uint64_t lines, LineEnds line_ends) {
  // Three is the smallest count that puts the first, middle and last target on different lines:
  // indexes 0, 1 and 2.
  if (lines < 3) throw std::invalid_argument("the lists need at least 3 lines");
  BenchLists lists;
  lists.dir = dir;
  lists.lines = lines;
  lists.line_ends = line_ends;
  fs::create_directories(dir / "share");

  const int width = CodeWidth(lines);
  const std::uint64_t span = Power26(width);
  // In a short list two of them may be the same line.
  const std::pair<std::uint64_t, Target*> targets[] = {
      {0, &lists.first}, {lines / 2, &lists.middle}, {lines - 1, &lists.last}};
  // Seeding with the line count makes runs repeatable. Every draw below comes from this one
  // generator, so adding, removing or reordering a draw changes all the text after it.
  std::mt19937_64 random(lines);
  const std::vector<std::string> turkish_words = TurkishWords(random);
  std::uniform_int_distribution<int> suffix_length(0, 8);
  std::uniform_int_distribution<int> letter(0, 25);
  std::uniform_int_distribution<std::size_t> translation_length(70, 130);
  std::uniform_int_distribution<std::size_t> turkish_word(0, turkish_words.size() - 1);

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
    const std::size_t length = translation_length(random);
    // The length is a lower bound in bytes: words are added until it is reached, so a line can run
    // past it by most of a word.
    while (translation.size() < length) {
      if (!translation.empty()) translation += ' ';
      translation += turkish_words[turkish_word(random)];
    }

    const std::string_view end = LineEnd(line_ends, i, random);
    english_block.append(word).append(end);
    turkish_block.append(translation).append(end);
    // The sizes grow before the targets are noted, so a target's byte counts include its own line
    // and that line's end.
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
    // The Turkish block decides when to write, as its lines are far longer; the English one goes
    // out with it. The test for the last line writes what remains below 1 MiB.
    if (turkish_block.size() >= (1 << 20) || i + 1 == lines) {
      english.write(english_block.data(), static_cast<std::streamsize>(english_block.size()));
      turkish.write(turkish_block.data(), static_cast<std::streamsize>(turkish_block.size()));
      english_block.clear();
      turkish_block.clear();
    }
  }
  // A failed open or write leaves the stream in its error state, so this one check covers
  // everything since the files were opened.
  if (!english.flush() || !turkish.flush()) {
    throw std::runtime_error("cannot write the word lists in " + dir.string());
  }

  lists.first.name = "first line";
  lists.middle.name = "middle line";
  lists.last.name = "last line";
  lists.missing.name = "no match";
  // English lines hold letters only, so no line begins with this.
  lists.missing.word = "zzzzzz-none";
  // Without a match the lookup has to go through the whole English list; turkish_bytes stays 0,
  // since no translation is read.
  lists.missing.line = lines;
  lists.missing.english_bytes = lists.english_size;

  std::ofstream out(dir / kTargetsFile, std::ios::binary | std::ios::trunc);
  out << "lines\t" << lists.lines << '\n'
      << "line_ends\t" << static_cast<int>(lists.line_ends) << '\n'
      << "english_size\t" << lists.english_size << '\n'
      << "turkish_size\t" << lists.turkish_size << '\n';
  for (const Target* target : lists.Targets()) WriteTarget(out, *target);
  if (!out.flush()) throw std::runtime_error("cannot write " + (dir / kTargetsFile).string());
  return lists;
}

BenchLists ReadBenchLists(const fs::path& dir) {
  std::ifstream in(dir / kTargetsFile, std::ios::binary);
  if (!in) {
    throw std::runtime_error("no lists written by vorbix-make-lists in " + dir.string());
  }
  BenchLists lists;
  lists.dir = dir;
  std::size_t targets = 0;
  std::string line;
  while (std::getline(in, line)) {
    // These views refer to line, which the next getline overwrites, so the values kept below are
    // copied into strings or parsed to numbers.
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() == 2 && fields[0] == "lines") {
      lists.lines = Number(fields[1]);
    } else if (fields.size() == 2 && fields[0] == "line_ends") {
      // The file holds the enumerator's number, such as 2 for kCrLf, so reordering LineEnds would
      // change the meaning of lists already written.
      lists.line_ends = static_cast<LineEnds>(Number(fields[1]));
    } else if (fields.size() == 2 && fields[0] == "english_size") {
      lists.english_size = Number(fields[1]);
    } else if (fields.size() == 2 && fields[0] == "turkish_size") {
      lists.turkish_size = Number(fields[1]);
    } else if (fields.size() == 8 && fields[0] == "target" && targets < lists.Targets().size()) {
      // Rows are matched to targets by position, in the order of Targets(), and not by name. A
      // fifth row fails the condition above and is rejected as unexpected.
      Target& target = *lists.Targets()[targets++];
      target.name = fields[1];
      target.word = fields[2];
      target.found = fields[3] == "1";
      target.line = Number(fields[4]);
      target.english_bytes = Number(fields[5]);
      target.turkish_bytes = Number(fields[6]);
      target.answer = fields[7];
    } else {
      throw std::runtime_error("unexpected line in " + (dir / kTargetsFile).string());
    }
  }
  // Fewer than four target rows means the description was cut short.
  if (targets != lists.Targets().size() || !fs::exists(lists.EnglishPath()) ||
      !fs::exists(lists.TurkishPath())) {
    throw std::runtime_error("incomplete lists in " + dir.string());
  }
  return lists;
}

}  // namespace vorbix::bench
