/*
 * Turns a pair of word lists, converted in memory or read from disk, into parallel vectors of
 * lines, and works out which line a typed text leads to. Line i of the English list belongs with
 * line i of the Turkish one, so a search yields a place in the first that then indexes the second.
 * Comparisons of whole lists go through the beginnings of their lines, either gathered in hash
 * maps or walked in sorted order. ProgramLookup gets its answers from LookUp() on the files
 * instead, so the lists must be written before it is built.
 */
#include "tests/tools/import/imported_lists.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <utility>

#include "dictionary/lookup.h"
#include "tests/support/file_contents.h"

namespace vorbix::test {
namespace {

std::vector<std::string> ReadListLines(const std::filesystem::path& path) {
  WordList list;
  list.Bind(path.string());
  list.Open();
  std::vector<std::string> lines;
  while (!list.AtEnd()) lines.push_back(list.ReadLine());
  list.Close();
  return lines;
}

// Both constants are the largest size: as a limit it cuts no line short, and as a place it loses
// to every real index in std::min.
constexpr std::size_t kWholeLines = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kNoPlace = std::numeric_limits<std::size_t>::max();

// Calls `each(beginning, i)` for every beginning of line i of `lines`, up
// to `longest` bytes, shortest first and in the lines' order.
template <typename Each>
void ForEachBeginning(const std::vector<std::string>& lines, std::size_t longest, Each each) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Starting at 1 leaves out the empty beginning, so an empty line yields none. Lengths count
    // bytes, so a beginning may end inside a UTF-8 character.
    for (std::size_t length = 1; length <= std::min(lines[i].size(), longest); ++length) {
      each(lines[i].substr(0, length), i);
    }
  }
}

}  // namespace

ImportedLists ImportedLists::Of(const ConvertedLists& lists) {
  return {testing::ListLines(lists.english), testing::ListLines(lists.turkish), lists.summary};
}

std::optional<std::string> ImportedLists::ShownFor(std::string_view typed) const {
  const std::size_t place = PlaceShownFor(typed);
  if (place == english.size()) return std::nullopt;
  return turkish.at(place);
}

std::size_t ImportedLists::PlaceShownFor(std::string_view typed) const {
  // Every line starts with the empty text, so without this check the first line would be found.
  if (typed.empty()) return english.size();
  return static_cast<std::size_t>(
      std::find_if(english.begin(), english.end(),
                   [typed](const std::string& line) { return line.starts_with(typed); }) -
      english.begin());
}

std::unordered_map<std::string, std::string> ImportedLists::ShownForEach(
    const std::unordered_set<std::string>& typed) const {
  std::unordered_map<std::string, std::string> shown;
  ForEachBeginning(english, kWholeLines, [&](const std::string& text, std::size_t i) {
    // Lines come in list order and try_emplace keeps the first entry, so a text that begins
    // several lines shows the earliest, as in PlaceShownFor().
    if (typed.contains(text)) shown.try_emplace(text, turkish.at(i));
  });
  return shown;
}

std::unordered_map<std::string, std::string> ImportedLists::ShownForBeginnings(
    const std::vector<std::string>& of) const {
  return ShownForEach(BeginningsOf(of));
}

std::optional<std::string> ImportedLists::LineOf(std::string_view text) const {
  const std::size_t place = PlaceOf(text);
  if (place == english.size()) return std::nullopt;
  return turkish.at(place);
}

std::size_t ImportedLists::PlaceOf(std::string_view text) const {
  return static_cast<std::size_t>(std::find(english.begin(), english.end(), text) -
                                  english.begin());
}

std::vector<std::string> ImportedLists::LinesNotIn(const ImportedLists& before) const {
  const std::unordered_set<std::string> old_lines(before.english.begin(), before.english.end());
  std::vector<std::string> lines;
  for (const std::string& line : english) {
    // Compares whole lines, wherever they stand; a new line that occurs twice is returned twice.
    if (!old_lines.contains(line)) lines.push_back(line);
  }
  return lines;
}

std::unordered_set<std::string> BeginningsOf(const std::vector<std::string>& lines) {
  std::unordered_set<std::string> beginnings;
  ForEachBeginning(lines, kWholeLines,
                   [&](const std::string& text, std::size_t) { beginnings.insert(text); });
  return beginnings;
}

std::vector<std::string> ShownOtherwise(const std::unordered_map<std::string, std::string>& was,
                                        const std::unordered_map<std::string, std::string>& is,
                                        const std::vector<std::string>& new_lines) {
  const std::unordered_set<std::string> begin_new = BeginningsOf(new_lines);
  std::vector<std::string> texts;
  for (const auto& [text, shown] : was) {
    const auto now = is.find(text);
    // A text that shows nothing any more counts as changed too. One found only in `is` is not
    // reported, as the loop walks `was`.
    if ((now == is.end() || now->second != shown) && !begin_new.contains(text)) {
      texts.push_back(text);
    }
  }
  // The hash map has no fixed order; sorting makes the result repeatable.
  std::sort(texts.begin(), texts.end());
  return texts;
}

std::unordered_map<std::string, std::size_t> FirstLineOfEachBeginning(
    const std::vector<std::string>& english, std::size_t longest) {
  std::unordered_map<std::string, std::size_t> first;
  ForEachBeginning(english, longest,
                   [&](const std::string& text, std::size_t i) { first.try_emplace(text, i); });
  return first;
}

// With `of` {"ab", "a"} and `other` {"ac"}, the sorted walk is "a", "ab", "ac". "ac" closes "ab",
// giving each("ab", 0, 1), where 1 is other.size(), and place 0 passes down to "a". At the end
// "ac" closes without a call, and "a" gives each("a", 0, 0).
void ForEachBeginning(const std::vector<std::string>& of, const std::vector<std::string>& other,
                      const std::function<void(std::string_view beginning, std::size_t in_of,
                                               std::size_t in_other)>& each) {
  struct Line {
    // Views into the caller's strings, which must stay unchanged during the walk.
    std::string_view text;
    bool in_other;
    std::size_t place;
  };
  std::vector<Line> sorted;
  sorted.reserve(of.size() + other.size());
  for (std::size_t i = 0; i < of.size(); ++i) sorted.push_back({of[i], false, i});
  for (std::size_t i = 0; i < other.size(); ++i) sorted.push_back({other[i], true, i});
  std::sort(sorted.begin(), sorted.end(),
            [](const Line& a, const Line& b) { return a.text < b.text; });
  // One beginning for each length of the line last walked: the first line
  // of each list that begins with it among the lines walked so far. A
  // beginning is done once a line that it does not begin comes, and its
  // first lines count for the beginning one byte shorter.
  struct Beginning {
    std::string_view text;
    std::size_t first[2];
  };
  // Works as a stack: open[k] holds the beginning of k + 1 bytes.
  std::vector<Beginning> open;
  auto close_to = [&](std::size_t length) {
    while (open.size() > length) {
      const Beginning done = open.back();
      open.pop_back();
      // A beginning found only in `other` gets no call, but its place still passes down below,
      // since a shorter beginning may occur in `of`.
      if (done.first[0] != kNoPlace) {
        each(done.text, done.first[0], std::min(done.first[1], other.size()));
      }
      if (!open.empty()) {
        for (int list = 0; list < 2; ++list) {
          open.back().first[list] = std::min(open.back().first[list], done.first[list]);
        }
      }
    }
  };
  std::string_view previous;
  for (const Line& line : sorted) {
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(previous.begin(), previous.end(), line.text.begin(), line.text.end()).first -
        previous.begin());
    close_to(common);
    // After close_to(), open.size() equals `common`, so just the beginnings that the previous line
    // lacks are added.
    for (std::size_t length = open.size() + 1; length <= line.text.size(); ++length) {
      open.push_back({line.text.substr(0, length), {kNoPlace, kNoPlace}});
    }
    if (!open.empty()) {
      std::size_t& first = open.back().first[line.in_other ? 1 : 0];
      // Equal lines share one entry, and std::sort may put them in either order; the minimum keeps
      // the earliest place.
      first = std::min(first, line.place);
    }
    previous = line.text;
  }
  // No further line comes to close the beginnings of the last one.
  close_to(0);
}

ConvertedLists Convert(const DictdBuilder& dict, const LineKinds& kinds,
                       const EnglishMorphology* morphology) {
  return ConvertDictionary(dict.Index(), dict.Data(), false, {}, "index", "dict", morphology,
                           kinds);
}

ImportedLists ConvertLines(const DictdBuilder& dict, const LineKinds& kinds,
                           const EnglishMorphology* morphology) {
  return ImportedLists::Of(Convert(dict, kinds, morphology));
}

ImportedLists ReadLists(const std::filesystem::path& folder) {
  return {
      ReadListLines(folder / "share" / "english"), ReadListLines(folder / "share" / "turkish"), {}};
}

ImportedLists ImportLists(ImportRequest request) {
  // The request is a copy, so the caller's own keeps its folder and replace setting.
  request.output_folder = "out";
  request.replace = true;
  const ImportSummary summary = ImportDictionary(request);
  ImportedLists lists = ReadLists("out");
  // ReadLists() can fill in only the lines; the summary comes from the import itself.
  lists.summary = summary;
  return lists;
}

ProgramLookup::ProgramLookup(const std::filesystem::path& share)
    : turkish_(ReadListLines(share / "turkish")) {
  std::string numbers;
  for (std::size_t i = 0; i < turkish_.size(); ++i) numbers += std::to_string(i) + '\n';
  // Line i holds the number i. The temporary stream closes at the end of this statement, so the
  // file is written before numbers_ is bound to it.
  std::ofstream(share / "numbers", std::ios::binary) << numbers;
  english_.Bind((share / "english").string());
  numbers_.Bind((share / "numbers").string());
}

ProgramLookup::~ProgramLookup() {
  if (english_.IsOpen()) english_.Close();
  if (numbers_.IsOpen()) numbers_.Close();
}

const std::optional<std::string>& ProgramLookup::Shown(const std::string& typed) {
  // Each text is looked up once: a miss stays stored as an empty optional. The returned reference
  // survives later calls, since growing an unordered_map does not move its elements.
  const auto [place, added] = answers_.try_emplace(typed);
  if (added) {
    const std::optional<std::string> number = LookUp(english_, numbers_, typed);
    if (number) place->second = turkish_.at(std::stoul(*number));
  }
  return place->second;
}

}  // namespace vorbix::test
