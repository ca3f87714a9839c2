// FreeDict's lists with the lines that let a word be typed as a text writes
// it (capitals, ’, contractions), against the same lists without them: what
// a reader finds, prefix by prefix, over every beginning of every line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tests/support/debian_data.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"
#include "tools/import/dictd_import.h"
#include "tools/import/lines/apostrophe_lines.h"
#include "tools/import/lines/capital_lines.h"
#include "tools/import/lines/contraction_lines.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

// FreeDict's lists, and whether they were made with the forms.
struct Imported {
  test::ImportedLists lists;
  bool forms = false;
};

// FreeDict imported with the forms (when their data are here) and with or
// without the lines of the written variants (its files: MissingFreeDict()),
// and without the pronunciations, which have tests of their own.
Imported ImportFreeDict(bool variants) {
  ImportRequest request;
  request.pronunciations = false;
  const MorphologySources forms = DefaultMorphologySources();
  if (fs::exists(fs::path(forms.wordnet_folder) / "index.noun")) request.forms = forms;
  request.contractions = variants;
  request.apostrophes = variants;
  request.capitals = variants;
  const bool with_forms = request.forms.has_value();
  return Imported{test::ImportFreeDictLists(std::move(request)), with_forms};
}

TEST(FreeDictWrittenVariantsTest, WhatWasFoundStaysFoundAndCapitalsFindWhatLowerCaseFinds) {
  const testing::TempFolder folder;
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDict());
  const Imported before = ImportFreeDict(false);
  const Imported after = ImportFreeDict(true);

  // Every beginning of every line, with a capital and with ’ too.
  std::unordered_set<std::string> typed;
  std::unordered_set<std::string> own_capitals;
  for (const std::string& line : before.lists.english) {
    if (!Capitalized(line) && !line.empty() && line[0] >= 'A' && line[0] <= 'Z') {
      own_capitals.insert(line);
    }
    for (std::size_t length = 1; length <= line.size(); ++length) {
      const std::string text = line.substr(0, length);
      typed.insert(text);
      for (const std::optional<std::string>& variant :
           {Capitalized(text), WithTypographicApostrophes(text)}) {
        if (variant) typed.insert(*variant);
      }
    }
  }
  const auto was = before.lists.ShownForEach(typed);
  const auto is = after.lists.ShownForEach(typed);
  const std::unordered_set<std::string> old_lines(before.lists.english.begin(),
                                                  before.lists.english.end());
  std::unordered_set<std::string> contractions;
  for (const Contraction& contraction : EnglishContractions()) {
    contractions.insert(contraction.text);
  }
  auto begins_own_capital = [&](const std::string& text) {
    return std::any_of(own_capitals.begin(), own_capitals.end(),
                       [&](const std::string& line) { return line.starts_with(text); });
  };
  std::size_t changed = 0;
  std::size_t capitals = 0;
  for (const auto& typed_and_shown : was) {
    const std::string& text = typed_and_shown.first;
    if (is.at(text) != typed_and_shown.second) {
      // Only a new contraction line ("don'" finds "don't") comes first, and
      // a contraction of the dictionary's own ("won't") shows its words'
      // senses after what it showed.
      const bool begins_contraction = std::any_of(
          contractions.begin(), contractions.end(),
          [&](const std::string& c) { return c.starts_with(text) && !old_lines.contains(c); });
      const bool own_contraction_extended =
          std::any_of(contractions.begin(), contractions.end(),
                      [&](const std::string& c) { return c.starts_with(text); }) &&
          is.at(text).starts_with(typed_and_shown.second + " | ");
      EXPECT_TRUE(begins_contraction || own_contraction_extended) << text << ": " << is.at(text);
      ++changed;
    }
    for (const std::optional<std::string>& variant :
         {Capitalized(text), WithTypographicApostrophes(text)}) {
      if (!variant || was.contains(*variant) || begins_own_capital(*variant)) continue;
      ASSERT_TRUE(is.contains(*variant)) << *variant;
      EXPECT_EQ(is.at(*variant), is.at(text)) << *variant;
      ++capitals;
    }
  }
  EXPECT_LT(changed, 100u);
  EXPECT_GT(capitals, 100000u);
}

TEST(FreeDictWrittenVariantsTest, WordsAsTheyStandInASentence) {
  const testing::TempFolder folder;
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDict());
  const Imported lists = ImportFreeDict(true);
  const std::unordered_set<std::string> typed = {"English", "english", "The",   "the",
                                                 "Books",   "books",   "Don't", "don\xE2\x80\x99t"};
  const auto shown = lists.lists.ShownForEach(typed);
  EXPECT_TRUE(shown.at("English").starts_with("1. ingiliz, ingilizce")) << shown.at("English");
  EXPECT_EQ(shown.at("English"), shown.at("english"));
  EXPECT_EQ(shown.at("The"), shown.at("the"));
  EXPECT_EQ(shown.at("Books"), shown.at("books"));
  // Where the forms' data are (under Wine they are not).
  if (lists.forms) {
    EXPECT_TRUE(shown.at("Books").starts_with("book: ")) << shown.at("Books");
  }
  for (const char* dont : {"Don't", "don\xE2\x80\x99t"}) {
    EXPECT_TRUE(shown.at(dont).starts_with("do not: do: ")) << dont << ": " << shown.at(dont);
    EXPECT_NE(shown.at(dont).find(" | not: "), std::string::npos) << shown.at(dont);
  }
}

}  // namespace
}  // namespace vorbix
