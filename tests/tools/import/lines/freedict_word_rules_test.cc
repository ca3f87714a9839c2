// FreeDict's lists with the related words: words that each rule of their
// lines gives or keeps out, by name, as a reader would type them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/debian_data.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"

namespace vorbix {
namespace {

// What FreeDict's lists with the related words show for `word` typed whole:
// its own line only, or nothing.
std::string LineOf(const char* word) {
  static const test::ImportedLists lists = test::ImportFreeDictWithForms(true);
  return lists.LineOf(word).value_or("");
}

// Expects `word` to show a line that begins with `begins` and holds `holds`.
void ExpectShows(const char* word, std::string_view begins, std::string_view holds) {
  const std::string line = LineOf(word);
  EXPECT_TRUE(line.starts_with(begins)) << word << ": " << line;
  EXPECT_NE(line.find(holds), std::string::npos) << word << ": " << line;
}

TEST(FreeDictWordRulesTest, EachRuleGivesItsWordsAndKeepsOutTheWrongOnes) {
  const testing::TempFolder folder;
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  // Words that a rule keeps from a line of the wrong parts: "con", "inter"
  // and "pro" begin Latin words ("configure" is no con + figure); a
  // derivation's line is no part ("breadwinner" is no bread + ≈ win); a
  // plural in -men is its -man's ("airmen" is no air + men); a hyphenated
  // word of three parts is mostly an idiom ("stay-at-home").
  EXPECT_EQ(LineOf("configure"), "");
  EXPECT_EQ(LineOf("breadwinner").find("\xE2\x89\x88 "), std::string::npos)
      << LineOf("breadwinner");
  EXPECT_FALSE(LineOf("airmen").starts_with("air: ")) << LineOf("airmen");
  EXPECT_EQ(LineOf("stay-at-home"), "");

  // Words they must not lose. A prefix that is the split itself: anti +
  // virus.
  ExpectShows("antivirus", "anti: ", " + virus: ");
  ExpectShows("antiwar", "anti: ", " + war: ");
  ExpectShows("autopilot", "auto: ", " + pilot: ");
  // Parts of two letters.
  ExpectShows("add-on", "add: ", " + on: ");
  // A British spelling whose rule stands twice in it: leveller(s) for
  // leveler(s), at "ll" and not only at the first l.
  ExpectShows("levellers", "leveler: ", "");
  // A form of two related words shows both.
  ExpectShows("algebraically", "algebraic: ", " | algebraical: ");
}

}  // namespace
}  // namespace vorbix
