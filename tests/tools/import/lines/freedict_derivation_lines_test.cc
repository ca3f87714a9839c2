// FreeDict's lists with the lines of the words derived from its words, against
// the same lists without them: what a reader finds, prefix by prefix.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tests/support/debian_data.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"
#include "tools/import/dictd_import.h"

namespace vorbix {
namespace {

// FreeDict with the forms, and with or without the related words' lines;
// none of the written variants, whose tests are their own.
test::FreeDictLists ImportFreeDict(bool related) {
  ImportRequest request;
  request.forms = DefaultMorphologySources();
  request.related = related;
  request.contractions = false;
  request.apostrophes = false;
  request.capitals = false;
  return test::ImportFreeDictLists(request);
}

TEST(FreeDictDerivationLinesTest, DerivedWordsShowTheirBaseAndWhatWasFoundStaysFound) {
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  const testing::TempFolder folder;
  const test::FreeDictLists before = ImportFreeDict(false);
  const test::FreeDictLists after = ImportFreeDict(true);

  // Words FreeDict lacks, each showing the entry of the word it is made of.
  for (const auto& [word, base] : std::vector<std::pair<std::string, std::string>>{
           {"relationship", "relation"},
           {"winner", "win"},
           {"darkness", "dark"},
           {"investigation", "investigate"},
           {"punishment", "punish"},
           {"attractive", "attract"},
           {"friendship", "friend"},
       }) {
    ASSERT_FALSE(before.LineOf(word)) << word;
    const std::optional<std::string> shown = after.LineOf(word);
    ASSERT_TRUE(shown) << word;
    EXPECT_TRUE(shown->starts_with("≈ " + base + ": " + *before.LineOf(base))) << *shown;
  }

  // The new lines are of texts that no line held, and every beginning of
  // every line finds what it found, unless it begins a new line.
  const std::unordered_set<std::string> old_lines(before.english.begin(), before.english.end());
  std::vector<std::string> new_lines;
  for (const std::string& line : after.english) {
    if (!old_lines.contains(line)) new_lines.push_back(line);
  }
  EXPECT_EQ(after.english.size(), before.english.size() + new_lines.size());
  std::unordered_set<std::string> begin_new;
  for (const std::string& line : new_lines) {
    for (std::size_t length = 1; length <= line.size(); ++length) {
      begin_new.insert(line.substr(0, length));
    }
  }
  const auto was = before.ShownForBeginnings(before.english);
  const auto is = after.ShownForBeginnings(before.english);
  std::size_t changed = 0;
  for (const auto& [text, shown] : was) {
    if (is.at(text) == shown || begin_new.contains(text)) continue;
    if (++changed <= 10) ADD_FAILURE() << '"' << text << "\" now shows " << is.at(text);
  }
  EXPECT_EQ(changed, 0u);
}

}  // namespace
}  // namespace vorbix
