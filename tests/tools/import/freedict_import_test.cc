// The import of the real FreeDict English-Turkish dictionary, as Debian's
// dict-freedict-eng-tur installs it (the test command installs it, and
// these tests fail there without it: debian_data.h): every
// head as its entry prints it, every headword as indexed and the alternatives
// that heads list find their entry through the core's lookup.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/debian_data.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"
#include "tools/import/dictd/dict_data.h"
#include "tools/import/dictd/dictd_index.h"
#include "tools/import/dictd/entry_text.h"
#include "tools/import/dictd/printed_head.h"
#include "tools/import/dictd_import.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexPath = "/usr/share/dictd/freedict-eng-tur.index";
constexpr const char* kDataPath = "/usr/share/dictd/freedict-eng-tur.dict.dz";

// Whether the Turkish `line` holds `text` as one of its entries.
bool HoldsEntry(std::string_view line, std::string_view text) {
  const std::string separator(kEntrySeparator);
  const std::string text_then = std::string(text) + separator;
  const std::string then_text = separator + std::string(text);
  return line == text || line.starts_with(text_then) || line.ends_with(then_text) ||
         line.find(then_text + separator) != std::string_view::npos;
}

// The imported lists, looked up word after word. The English list is paired
// with a list of line numbers, so that each lookup reads the English list but
// not also megabytes of Turkish lines up to its answer; the Turkish lines are
// read once, by the same reader.
class ImportedLists {
 public:
  explicit ImportedLists(const fs::path& share) {
    WordList turkish;
    turkish.Bind((share / "turkish").string());
    turkish.Open();
    std::string numbers;
    while (!turkish.AtEnd()) {
      numbers += std::to_string(turkish_.size()) + '\n';
      turkish_.push_back(turkish.ReadLine());
    }
    turkish.Close();
    std::ofstream(share / "numbers", std::ios::binary) << numbers;
    english_.Bind((share / "english").string());
    numbers_.Bind((share / "numbers").string());
  }
  ~ImportedLists() {
    if (english_.IsOpen()) english_.Close();
    if (numbers_.IsOpen()) numbers_.Close();
  }
  ImportedLists(const ImportedLists&) = delete;
  ImportedLists& operator=(const ImportedLists&) = delete;

  // The Turkish line shown for `typed`; nothing when no line matches.
  const std::optional<std::string>& LookUpTyped(const std::string& typed) {
    const auto [place, added] = answers_.try_emplace(typed);
    if (added) {
      const std::optional<std::string> number = LookUp(english_, numbers_, typed);
      if (number) place->second = turkish_.at(std::stoul(*number));
    }
    return place->second;
  }

 private:
  WordList english_;
  WordList numbers_;
  std::vector<std::string> turkish_;
  std::unordered_map<std::string, std::optional<std::string>> answers_;
};

struct Tally {
  std::size_t tried = 0;
  std::size_t found = 0;
  std::vector<std::string> missed;

  void Add(bool found_it, const std::string& typed) {
    ++tried;
    if (found_it) {
      ++found;
    } else if (missed.size() < 20) {
      missed.push_back(typed);
    }
  }
};

// What this machine lacks to import FreeDict, with the forms or without:
// its files (Debian's dict-freedict-eng-tur), or the forms' data where the
// import looks for them (on Linux Debian's wordnet-base, wamerican and
// wbritish; on Windows english-forms beside the program, which only the
// packages hold).
std::optional<testing::MissingData> MissingForFreeDict(bool with_forms) {
  if (!fs::exists(kIndexPath) || !fs::exists(kDataPath)) {
    return testing::MissingData{"dict-freedict-eng-tur is not installed"};
  }
  if (!with_forms) return std::nullopt;
  const MorphologySources sources = DefaultMorphologySources();
  if (fs::exists(fs::path(sources.wordnet_folder) / "index.noun") &&
      std::all_of(sources.spelling_lists.begin(), sources.spelling_lists.end(),
                  [](const std::string& list) { return fs::exists(list); })) {
    return std::nullopt;
  }
#ifdef _WIN32
  return testing::MissingData{"no english-forms beside the test program", false};
#else
  return testing::MissingData{"wordnet-base, wamerican or wbritish is not installed"};
#endif
}

// Imports FreeDict into out/share, with the forms or without (their data
// there: MissingForFreeDict()).
ImportSummary ImportFreeDict(bool with_forms) {
  ImportRequest request;
  request.index_path = kIndexPath;
  request.dict_path = kDataPath;
  request.output_folder = "out";
  request.replace = true;
  request.related = false;
  request.contractions = false;
  request.apostrophes = false;
  request.capitals = false;
  // The forms alone: the related words' lines are tested on their own.
  request.related = false;
  if (with_forms) request.forms = DefaultMorphologySources();
  return ImportDictionary(request);
}

// A dictionary's index and data, read as the import reads them.
struct DictionaryEntries {
  DictdIndex index;
  std::string data;
};

DictionaryEntries ReadEntries(const char* index_path, const char* data_path) {
  DictionaryEntries entries;
  entries.index = ParseDictdIndex(testing::ReadFile(index_path), index_path);
  std::uint64_t needed = 0;
  for (const IndexEntry& entry : entries.index.words) {
    needed = std::max(needed, entry.offset + entry.length);
  }
  entries.data = ReadDictData(data_path, needed);
  return entries;
}

class FreeDictImportTest : public ::testing::TestWithParam<bool> {};

// The form lines stand where nothing that was found before is lost.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutForms, FreeDictImportTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithForms" : "NoForms"; });

TEST_P(FreeDictImportTest, EveryHeadAsPrintedFindsItsEntry) {
  VORBIX_SKIP_IF_MISSING(MissingForFreeDict(GetParam()));
  testing::TempFolder folder;
  const ImportSummary summary = ImportFreeDict(GetParam());

  const DictionaryEntries entries = ReadEntries(kIndexPath, kDataPath);
  const DictdIndex& index = entries.index;
  const std::string& data = entries.data;

  ImportedLists lists("out/share");
  // An entry without a printed head counts as one whose head is not found.
  Tally heads;
  Tally indexed;
  Tally alternatives;
  std::size_t listing_heads = 0;
  std::size_t restored = 0;
  for (const IndexEntry& entry : index.words) {
    const std::string_view text = std::string_view(data).substr(entry.offset, entry.length);
    const std::string flat = FlattenEntryText(text, entry.headword);
    auto finds = [&](const std::string& typed) {
      const std::optional<std::string>& line = lists.LookUpTyped(typed);
      return line && HoldsEntry(*line, flat);
    };
    indexed.Add(finds(entry.headword), entry.headword);
    const std::string head = PrintedHead(text, entry.headword);
    heads.Add(!head.empty() && finds(head),
              head.empty() ? "(no head: " + entry.headword + ")" : head);
    if (!head.empty() && head != entry.headword) ++restored;
    const std::vector<std::string> listed = HeadAlternatives(head);
    if (!listed.empty()) ++listing_heads;
    for (const std::string& alternative : listed) {
      alternatives.Add(finds(alternative), std::string(alternative).append(" in ").append(head));
    }
  }

  std::cout << "Printed heads that find their entry: " << heads.found << " of " << heads.tried
            << "\nAlternatives that find their entry:  " << alternatives.found << " of "
            << alternatives.tried << " (listed in " << listing_heads << " heads)\n";
  EXPECT_EQ(heads.found, heads.tried) << ::testing::PrintToString(heads.missed);
  // Typed without their punctuation, as people type them.
  EXPECT_EQ(indexed.found, indexed.tried) << ::testing::PrintToString(indexed.missed);
  EXPECT_GE(alternatives.found * 100, alternatives.tried * 95)
      << ::testing::PrintToString(alternatives.missed);
  // The summary counts what the lists hold.
  EXPECT_EQ(summary.heads_restored, restored);
  EXPECT_EQ(summary.alternatives_split, alternatives.tried);
}

// Words as they stand in a text find the entry of the word they are a form
// of; headwords that are irregular forms show their own entry, then the
// other's; a form that only a rule makes adds nothing to a headword.
TEST(FreeDictFormsTest, WordsAsTheyStandInATextFindTheirEntry) {
  VORBIX_SKIP_IF_MISSING(MissingForFreeDict(true));
  testing::TempFolder folder;
  EXPECT_TRUE(ImportFreeDict(true).forms_planned);
  ImportedLists lists("out/share");
  const struct {
    const char* typed;
    const char* begins;
    const char* holds;
  } kCases[] = {
      {"books", "book: ", ""},
      {"things", "thing: ", ""},
      {"years", "year: ", ""},
      {"happened", "happen: ", ""},
      {"looking", "look: ", ""},
      {"called", "call: ", ""},
      {"getting", "get: ", ""},
      {"days", "day: ", ""},
      {"later", "late: ", ""},
      {"boys", "boy: ", ""},
      {"hands", "hand: ", ""},
      {"eyes", "eye: ", ""},
      {"doing", "do: ", ""},
      {"actually", "actual: ", ""},
      {"usually", "usual: ", ""},
      {"happier", "happy: ", ""},
      {"stopped", "stop: ", ""},
      {"analyses", "analysis: ", ""},
      {"biggest", "big: ", ""},
      {"probably", "probable: ", ""},
      {"lives", "life: ", " | live: "},
      {"earths", "earth 1: ", " | earth 2: "},
      {"children", "", " | child: "},
      {"took", "", " | take: "},
      {"saw", "", " | see: "},
      {"left", "", " | leave: "},
      {"found", "", " | find: "},
      {"felt", "", " | feel: "},
      {"better", "", " | good: "},
      {"went", "", " | go: "},
      // American spellings, of the American word list.
      {"acclimatized", "acclimatize: ", ""},
      {"agonizing", "agonize: ", ""},
      {"amebas", "ameba: ", ""},
      {"albinos", "albino: ", ""},
      // Senses numbered as the entries print them.
      {"ears", "ear(1): ", " | ear(2): "},
      {"earnestly", "earnest(1): ", " | earnest(2): "},
      // A double form beside WordNet's irregular one, and the other word's
      // form that a word with an irregular one does not take.
      {"hanged", "hang: ", ""},
      {"bared", "bare: ", ""},
  };
  for (const auto& c : kCases) {
    const std::optional<std::string>& line = lists.LookUpTyped(c.typed);
    ASSERT_TRUE(line.has_value()) << c.typed;
    EXPECT_TRUE(line->starts_with(c.begins)) << c.typed << ": " << *line;
    EXPECT_NE(line->find(c.holds), std::string::npos) << c.typed << ": " << *line;
  }
  // A headword's own entry comes first, and a rule's form adds nothing.
  EXPECT_TRUE(lists.LookUpTyped("saw")->starts_with("1. (-ed, sawn) bıçkı, testere"));
  EXPECT_EQ(lists.LookUpTyped("number")->find(" | numb: "), std::string::npos);
  EXPECT_EQ(lists.LookUpTyped("number")->find("numb: "), std::string::npos);
  EXPECT_EQ(lists.LookUpTyped("bared")->find("bar: "), std::string::npos);
  // A line of several words is no word ("ad here").
  EXPECT_EQ(lists.LookUpTyped("ads")->find("ad here: "), std::string::npos);
}

// The first line (its number) that begins with each beginning, up to 24
// bytes, of each line of `english`.
std::unordered_map<std::string, std::size_t> FirstLineOfEachBeginning(
    const std::vector<std::string>& english) {
  std::unordered_map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < english.size(); ++i) {
    for (std::size_t length = 1; length <= std::min<std::size_t>(english[i].size(), 24); ++length) {
      first.try_emplace(english[i].substr(0, length), i);
    }
  }
  return first;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// While a word is being typed, what each beginning of a line found without
// the forms it still finds, unless a form line that the order puts first
// ("books" for "books", before "bookseller") now comes first.
TEST(FreeDictFormsTest, WhileTypingNoFormComesBeforeALineTheOrderPutsFirst) {
  VORBIX_SKIP_IF_MISSING(MissingForFreeDict(true));
  testing::TempFolder folder;
  const std::size_t forms_added = ImportFreeDict(true).forms_added;
  const std::vector<std::string> with_forms = Lines(testing::ReadFile("out/share/english"));
  ImportFreeDict(false);
  const std::vector<std::string> without = Lines(testing::ReadFile("out/share/english"));
  ASSERT_EQ(with_forms.size(), without.size() + forms_added);

  const std::unordered_map<std::string, std::size_t> before = FirstLineOfEachBeginning(without);
  const std::unordered_map<std::string, std::size_t> after = FirstLineOfEachBeginning(with_forms);
  const std::unordered_set<std::string> old_lines(without.begin(), without.end());
  std::size_t changed = 0;
  for (const auto& [typed, line] : before) {
    const std::string& was = without[line];
    const std::string& is = with_forms.at(after.at(typed));
    if (is == was) continue;
    ++changed;
    EXPECT_FALSE(old_lines.contains(is)) << typed << ": " << was << " became " << is;
    EXPECT_LT(IndexForm(is), IndexForm(was)) << typed << ": " << was << " became " << is;
  }
  // The beginnings of forms that no line began with before: "books", "boys".
  EXPECT_GT(changed, 0u);
}

// FreeDict's English-German dictionary (dict-freedict-eng-deu, which the test
// command installs) indexes seven entries for signs ("acute /…/ (´)",
// "dollar sign /…/ ($)") a second time under a headword that dictd reduced
// to nothing. Those lines are left out, and each entry is still found under
// its other headword.
TEST(FreeDictEngDeuTest, IndexLinesWithNoHeadwordAreLeftOutAndLoseNoEntry) {
  constexpr const char* kEngDeuIndex = "/usr/share/dictd/freedict-eng-deu.index";
  constexpr const char* kEngDeuData = "/usr/share/dictd/freedict-eng-deu.dict.dz";
  if (!fs::exists(kEngDeuIndex) || !fs::exists(kEngDeuData)) {
    GTEST_SKIP() << "dict-freedict-eng-deu is not installed";
  }
  testing::TempFolder folder;
  ImportRequest request;
  request.index_path = kEngDeuIndex;
  request.output_folder = "out";
  const ImportSummary summary = ImportDictionary(request);
  EXPECT_EQ(summary.lines_without_headword, 7u);
  for (const std::string& line : Lines(testing::ReadFile("out/share/english"))) {
    ASSERT_FALSE(line.empty()) << "an empty English line";
  }

  const DictionaryEntries entries = ReadEntries(kEngDeuIndex, kEngDeuData);
  const DictdIndex& index = entries.index;
  const std::string& data = entries.data;
  ImportedLists lists("out/share");
  Tally found;
  for (const IndexEntry& headless : index.words) {
    if (!headless.headword.empty()) continue;
    const auto named = std::find_if(index.words.begin(), index.words.end(), [&](const auto& e) {
      return !e.headword.empty() && e.offset == headless.offset && e.length == headless.length;
    });
    ASSERT_NE(named, index.words.end()) << "index line " << headless.line;
    const std::string flat = FlattenEntryText(
        std::string_view(data).substr(named->offset, named->length), named->headword);
    const std::optional<std::string>& line = lists.LookUpTyped(named->headword);
    found.Add(line && HoldsEntry(*line, flat), named->headword);
  }
  EXPECT_EQ(found.tried, 7u);
  EXPECT_EQ(found.found, found.tried) << ::testing::PrintToString(found.missed);
  EXPECT_NE(lists.LookUpTyped("dollar sign")->find("Dollar-Zeichen"), std::string::npos);
}

}  // namespace
}  // namespace vorbix
