// FreeDict's lists with the closed compounds and their forms, against the
// same lists without the related words: the named compounds and false
// splits, and what a reader finds, prefix by prefix, over every beginning of
// every line.

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "tests/support/debian_data.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"

namespace vorbix {
namespace {

TEST(FreeDictCompoundLinesTest, CompoundsShowTheirPartsAndFalseSplitsAreNotMade) {
  const testing::TempFolder folder;
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  const test::ImportedLists lists = test::ImportFreeDictWithForms(true);
  const std::vector<std::string> words = {
      "everything", "birthday", "girlfriend", "airport", "bathroom", "baseball",     "grandmother",
      "birthdays",  "replace",  "humour",     "others",  "explore",  "relationships"};
  const auto shown = lists.ShownForBeginnings(words);
  const struct {
    const char* word;
    const char* first;
    const char* second;
  } kCompounds[] = {
      {"everything", "every", "thing"},   {"birthday", "birth", "day"},
      {"girlfriend", "girl", "friend"},   {"airport", "air", "port"},
      {"bathroom", "bath", "room"},       {"baseball", "base", "ball"},
      {"grandmother", "grand", "mother"},
  };
  for (const auto& c : kCompounds) {
    const std::string& line = shown.at(c.word);
    // After the dictionary's sense of the two words, where it gives one
    // ("girl friend yakın kız arkadaş").
    EXPECT_LT(line.find(std::string(c.first) + ": "), line.find(" + ")) << c.word << ": " << line;
    EXPECT_NE(line.find(" + " + std::string(c.second) + ": "), std::string::npos)
        << c.word << ": " << line;
  }
  EXPECT_TRUE(shown.at("birthdays").starts_with("birthday: ")) << shown.at("birthdays");
  EXPECT_NE(shown.at("birthdays").find(" | birth: "), std::string::npos) << shown.at("birthdays");
  // No split of these, whatever else they show: "rep" + "lace", "hum" +
  // "our", "ot" + "hers", "exp" + "lore", "relations" + "hips".
  for (const char* word : {"replace", "humour", "others", "explore", "relationships"}) {
    const auto found = shown.find(word);
    if (found == shown.end()) continue;
    EXPECT_EQ(found->second.find(" + "), std::string::npos) << word << ": " << found->second;
  }
}

TEST(FreeDictCompoundLinesTest, WhatWasFoundStaysFoundUnlessItBeginsANewLine) {
  const testing::TempFolder folder;
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  const test::ImportedLists before = test::ImportFreeDictWithForms(false);
  const test::ImportedLists after = test::ImportFreeDictWithForms(true);
  const std::vector<std::string> new_lines = after.LinesNotIn(before);
  ASSERT_GT(new_lines.size(), 1000u);
  const auto was = before.ShownForBeginnings(before.english);
  const auto is = after.ShownForBeginnings(before.english);
  EXPECT_EQ(test::ShownOtherwise(was, is, new_lines), std::vector<std::string>{});
  // Each whole old line still finds its own.
  for (const std::string& line : before.english) {
    EXPECT_EQ(is.at(line), was.at(line)) << line;
  }
}

}  // namespace
}  // namespace vorbix
