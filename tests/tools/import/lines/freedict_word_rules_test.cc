// FreeDict's lists with the related words: words that each rule of their
// lines gives or keeps out, by name, as a reader would type them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/debian_data.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"

namespace vorbix {
namespace {

TEST(FreeDictWordRulesTest, EachRuleGivesItsWordsAndKeepsOutTheWrongOnes) {
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  const testing::TempFolder folder;
  const test::ImportedLists lists = test::ImportFreeDictWithForms(true);
  auto line = [&lists](const char* word) { return lists.LineOf(word).value_or(""); };

  // Words that a rule keeps from a line of the wrong parts: "con", "inter"
  // and "pro" begin Latin words ("configure" is no con + figure); a
  // derivation's line is no part ("breadwinner" is no bread + ≈ win); a
  // plural in -men is its -man's ("airmen" is no air + men); a hyphenated
  // word of three parts is mostly an idiom ("stay-at-home").
  EXPECT_EQ(lists.LineOf("configure"), std::nullopt) << line("configure");
  EXPECT_EQ(line("breadwinner").find("\xE2\x89\x88 "), std::string::npos) << line("breadwinner");
  EXPECT_FALSE(line("airmen").starts_with("air: ")) << line("airmen");
  EXPECT_EQ(lists.LineOf("stay-at-home"), std::nullopt) << line("stay-at-home");

  // Words they must not lose.
  const struct {
    const char* word;
    const char* begins;
    const char* holds;
  } kCases[] = {
      // A prefix that is the split itself: anti + virus.
      {"antivirus", "anti: ", " + virus: "},
      {"antiwar", "anti: ", " + war: "},
      {"autopilot", "auto: ", " + pilot: "},
      // Parts of two letters.
      {"add-on", "add: ", " + on: "},
      // A British spelling whose rule stands twice in it: leveller(s) for
      // leveler(s), at "ll" and not only the first l.
      {"levellers", "leveler: ", ""},
      // A form of two related words shows both.
      {"algebraically", "algebraic: ", " | algebraical: "},
  };
  for (const auto& c : kCases) {
    EXPECT_TRUE(line(c.word).starts_with(c.begins)) << c.word << ": " << line(c.word);
    EXPECT_NE(line(c.word).find(c.holds), std::string::npos) << c.word << ": " << line(c.word);
  }
}

}  // namespace
}  // namespace vorbix
