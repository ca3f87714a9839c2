// The import of the real FreeDict English-Turkish dictionary, as Debian's
// dict-freedict-eng-tur installs it (the test command installs it): every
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
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"
#include "tools/import/dict_data.h"
#include "tools/import/dictd_import.h"
#include "tools/import/dictd_index.h"
#include "tools/import/entry_text.h"
#include "tools/import/printed_head.h"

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

TEST(FreeDictImportTest, EveryHeadAsPrintedFindsItsEntry) {
  if (!fs::exists(kIndexPath) || !fs::exists(kDataPath)) {
    GTEST_SKIP() << "dict-freedict-eng-tur is not installed";
  }
  testing::TempFolder folder;
  ImportRequest request;
  request.index_path = kIndexPath;
  request.dict_path = kDataPath;
  request.output_folder = "out";
  const ImportSummary summary = ImportDictionary(request);

  // The entries, read as the import reads them.
  const DictdIndex index = ParseDictdIndex(testing::ReadFile(kIndexPath), kIndexPath);
  std::uint64_t needed = 0;
  for (const IndexEntry& entry : index.words)
    needed = std::max(needed, entry.offset + entry.length);
  const std::string data = ReadDictData(kDataPath, needed);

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

}  // namespace
}  // namespace vorbix
