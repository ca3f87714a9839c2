// FreeDict's lists with the lines of the words derived from its words, against
// the same lists without them: what a reader finds, prefix by prefix.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/debian_data.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"

namespace vorbix {
namespace {

TEST(FreeDictDerivationLinesTest, DerivedWordsShowTheirBaseAndWhatWasFoundStaysFound) {
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  const testing::TempFolder folder;
  // None of the written variants, whose tests are their own.
  const test::ImportedLists before = test::ImportFreeDictWithForms(false, false);
  const test::ImportedLists after = test::ImportFreeDictWithForms(true, false);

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
  const std::vector<std::string> new_lines = after.LinesNotIn(before);
  EXPECT_EQ(after.english.size(), before.english.size() + new_lines.size());
  const auto was = before.ShownForBeginnings(before.english);
  const auto is = after.ShownForBeginnings(before.english);
  EXPECT_EQ(test::ShownOtherwise(was, is, new_lines), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorbix
