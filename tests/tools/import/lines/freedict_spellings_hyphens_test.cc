// FreeDict's lists with the words it lists under another spelling (British
// spellings, hyphenated words), against the same lists without them: named
// words, and what a reader finds, prefix by prefix, over every beginning of
// every line.

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "tests/support/debian_data.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"
#include "tools/import/dictd/printed_head.h"

namespace vorbix {
namespace {

TEST(FreeDictSpellingsHyphensTest, WhatWasFoundStaysFoundUnlessItBeginsANewLine) {
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  const testing::TempFolder folder;
  const test::ImportedLists before = test::ImportFreeDictWithForms(false);
  const test::ImportedLists after = test::ImportFreeDictWithForms(true);
  ASSERT_GT(after.english.size(), before.english.size());
  const std::unordered_set<std::string> old_lines(before.english.begin(), before.english.end());
  const auto was = test::FirstLineOfEachBeginning(before.english);
  const auto is = test::FirstLineOfEachBeginning(after.english);
  std::size_t changed = 0;
  for (const auto& [typed, line] : was) {
    const std::size_t now = is.at(typed);
    if (after.turkish[now] == before.turkish[line] && after.english[now] == before.english[line]) {
      continue;
    }
    ++changed;
    // The line it finds now is a new one, which the order puts first.
    const std::string& new_line = after.english[now];
    EXPECT_FALSE(old_lines.contains(new_line))
        << typed << ": " << before.english[line] << " became " << new_line;
    EXPECT_LE(IndexForm(new_line), IndexForm(before.english[line])) << typed << ": " << new_line;
  }
  EXPECT_GT(changed, 0u);
}

TEST(FreeDictSpellingsHyphensTest, NamedWordsShowTheLineTheyComeFrom) {
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  const testing::TempFolder folder;
  const test::ImportedLists lists = test::ImportFreeDictWithForms(true);
  auto shown = [&lists](std::string_view typed) { return lists.ShownFor(typed).value_or(""); };
  const struct {
    const char* typed;
    const char* begins;
  } kCases[] = {
      {"honour", "honor: "},         {"honours", "honor: "},
      {"Honour", "honor: "},         {"theatre", "theater: "},
      {"favourite", "favorite: "},   {"favourites", "favorite: "},
      {"recognised", "recognize: "}, {"defence", "defense: "},
      {"apologise", "apologize: "},  {"neighbourhood", "neighborhood: "},
      {"sixty-four", "sixty: "},
  };
  for (const auto& c : kCases) {
    EXPECT_TRUE(shown(c.typed).starts_with(c.begins)) << c.typed << ": " << shown(c.typed);
  }
  EXPECT_NE(shown("sixty-four").find(" + four: "), std::string::npos) << shown("sixty-four");
  // The dictionary writes it without its hyphen: "meşhur, ünlü".
  EXPECT_EQ(shown("well-known"), shown("wellknown"));
  EXPECT_NE(shown("well-known").find("me\xC5\x9Fhur"), std::string::npos);
  // Its own British spellings keep their own lines.
  EXPECT_FALSE(shown("colour").starts_with("color: ")) << shown("colour");
}

}  // namespace
}  // namespace vorbix
