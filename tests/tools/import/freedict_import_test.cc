// The import of the real FreeDict English-Turkish dictionary, as Debian's
// dict-freedict-eng-tur installs it (the test command installs it, and
// these tests fail there without it: debian_data.h): every
// head as its entry prints it, every headword as indexed and the alternatives
// that heads list find their entry through the core's lookup.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tests/support/debian_data.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"
#include "tests/tools/import/imported_lists.h"
#include "tools/import/dictd/dict_data.h"
#include "tools/import/dictd/dictd_index.h"
#include "tools/import/dictd/entry_text.h"
#include "tools/import/dictd/printed_head.h"
#include "tools/import/dictd_import.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

// Whether the Turkish `line` holds `text` as one of its entries.
bool HoldsEntry(std::string_view line, std::string_view text) {
  const std::string separator(kEntrySeparator);
  const std::string text_then = std::string(text) + separator;
  const std::string then_text = separator + std::string(text);
  return line == text || line.starts_with(text_then) || line.ends_with(then_text) ||
         line.find(then_text + separator) != std::string_view::npos;
}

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

// What this machine lacks to import FreeDict, with the forms or without.
std::optional<testing::MissingData> MissingForFreeDict(bool with_forms) {
  return with_forms ? test::MissingFreeDictOrForms() : test::MissingFreeDict();
}

// Imports FreeDict into out/share, with the forms or without (their data
// there: MissingForFreeDict()), and no other kind of added line and no
// pronunciations: those are tested on their own.
test::ImportedLists ImportFreeDict(bool with_forms) {
  ImportRequest request;
  request.related = false;
  request.contractions = false;
  request.apostrophes = false;
  request.capitals = false;
  request.pronunciations = false;
  if (with_forms) request.forms = DefaultMorphologySources();
  return test::ImportFreeDictLists(std::move(request));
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
  const ImportSummary summary = ImportFreeDict(GetParam()).summary;

  const DictionaryEntries entries = ReadEntries(test::kFreeDictIndex, test::kFreeDictData);
  const DictdIndex& index = entries.index;
  const std::string& data = entries.data;

  test::ProgramLookup lists("out/share");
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
      const std::optional<std::string>& line = lists.Shown(typed);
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
  EXPECT_TRUE(ImportFreeDict(true).summary.forms_planned);
  test::ProgramLookup lists("out/share");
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
    const std::optional<std::string>& line = lists.Shown(c.typed);
    ASSERT_TRUE(line.has_value()) << c.typed;
    EXPECT_TRUE(line->starts_with(c.begins)) << c.typed << ": " << *line;
    EXPECT_NE(line->find(c.holds), std::string::npos) << c.typed << ": " << *line;
  }
  // A headword's own entry comes first, and a rule's form adds nothing.
  EXPECT_TRUE(lists.Shown("saw")->starts_with("1. (-ed, sawn) bıçkı, testere"));
  EXPECT_EQ(lists.Shown("number")->find(" | numb: "), std::string::npos);
  EXPECT_EQ(lists.Shown("number")->find("numb: "), std::string::npos);
  EXPECT_EQ(lists.Shown("bared")->find("bar: "), std::string::npos);
  // A line of several words is no word ("ad here").
  EXPECT_EQ(lists.Shown("ads")->find("ad here: "), std::string::npos);
}

// While a word is being typed, what each beginning of a line found without
// the forms it still finds, unless a form line that the order puts first
// ("books" for "books", before "bookseller") now comes first.
TEST(FreeDictFormsTest, WhileTypingNoFormComesBeforeALineTheOrderPutsFirst) {
  VORBIX_SKIP_IF_MISSING(MissingForFreeDict(true));
  testing::TempFolder folder;
  const test::ImportedLists forms = ImportFreeDict(true);
  const std::vector<std::string>& with_forms = forms.english;
  const std::vector<std::string> without = ImportFreeDict(false).english;
  ASSERT_EQ(with_forms.size(), without.size() + forms.summary.forms_added);

  // Up to 24 bytes.
  const std::unordered_map<std::string, std::size_t> before =
      test::FirstLineOfEachBeginning(without, 24);
  const std::unordered_map<std::string, std::size_t> after =
      test::FirstLineOfEachBeginning(with_forms, 24);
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
  const test::ImportedLists imported = test::ImportLists(request);
  EXPECT_EQ(imported.summary.lines_without_headword, 7u);
  for (const std::string& line : imported.english) {
    ASSERT_FALSE(line.empty()) << "an empty English line";
  }

  const DictionaryEntries entries = ReadEntries(kEngDeuIndex, kEngDeuData);
  const DictdIndex& index = entries.index;
  const std::string& data = entries.data;
  test::ProgramLookup lists("out/share");
  Tally found;
  for (const IndexEntry& headless : index.words) {
    if (!headless.headword.empty()) continue;
    const auto named = std::find_if(index.words.begin(), index.words.end(), [&](const auto& e) {
      return !e.headword.empty() && e.offset == headless.offset && e.length == headless.length;
    });
    ASSERT_NE(named, index.words.end()) << "index line " << headless.line;
    const std::string flat = FlattenEntryText(
        std::string_view(data).substr(named->offset, named->length), named->headword);
    const std::optional<std::string>& line = lists.Shown(named->headword);
    found.Add(line && HoldsEntry(*line, flat), named->headword);
  }
  EXPECT_EQ(found.tried, 7u);
  EXPECT_EQ(found.found, found.tried) << ::testing::PrintToString(found.missed);
  EXPECT_NE(lists.Shown("dollar sign")->find("Dollar-Zeichen"), std::string::npos);
}

}  // namespace
}  // namespace vorbix
