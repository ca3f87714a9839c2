// FreeDict's lists with the closed compounds and their forms, against the
// same lists without the related words: the named compounds and false
// splits, and what a reader finds, prefix by prefix, over every beginning of
// every line.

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

namespace fs = std::filesystem;

constexpr const char* kIndexPath = "/usr/share/dictd/freedict-eng-tur.index";

std::vector<std::string> LinesOf(const std::string& list) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = list.find('\n', at);
    lines.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

struct Lists {
  std::vector<std::string> english;
  std::vector<std::string> turkish;

  // For each beginning of each line of `of`, the Turkish line of the first
  // English line that begins with it.
  std::unordered_map<std::string, std::string> ShownForBeginnings(
      const std::vector<std::string>& of) const {
    std::unordered_set<std::string> typed;
    for (const std::string& line : of) {
      for (std::size_t length = 1; length <= line.size(); ++length) {
        typed.insert(line.substr(0, length));
      }
    }
    std::unordered_map<std::string, std::string> shown;
    for (std::size_t i = 0; i < english.size(); ++i) {
      for (std::size_t length = 1; length <= english[i].size(); ++length) {
        const std::string text = english[i].substr(0, length);
        if (typed.contains(text)) shown.try_emplace(text, turkish[i]);
      }
    }
    return shown;
  }
};

// FreeDict imported with the forms, and with or without the related words;
// nothing when FreeDict or the forms' data are not here.
std::optional<Lists> ImportFreeDict(bool related) {
  const MorphologySources forms = DefaultMorphologySources();
  if (!fs::exists(kIndexPath) || !fs::exists(fs::path(forms.wordnet_folder) / "index.noun")) {
    return std::nullopt;
  }
  ImportRequest request;
  request.index_path = kIndexPath;
  request.output_folder = "out";
  request.replace = true;
  request.forms = forms;
  request.related = related;
  ImportDictionary(request);
  return Lists{LinesOf(testing::ReadFile("out/share/english")),
               LinesOf(testing::ReadFile("out/share/turkish"))};
}

TEST(FreeDictCompoundLinesTest, CompoundsShowTheirPartsAndFalseSplitsAreNotMade) {
  const testing::TempFolder folder;
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  const std::optional<Lists> lists = ImportFreeDict(true);
  ASSERT_TRUE(lists);
  const std::vector<std::string> words = {
      "everything", "birthday", "girlfriend", "airport", "bathroom", "baseball",     "grandmother",
      "birthdays",  "replace",  "humour",     "others",  "explore",  "relationships"};
  const auto shown = lists->ShownForBeginnings(words);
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
    EXPECT_TRUE(line.starts_with(std::string(c.first) + ": ")) << c.word << ": " << line;
    EXPECT_NE(line.find(" + " + std::string(c.second) + ": "), std::string::npos)
        << c.word << ": " << line;
  }
  EXPECT_TRUE(shown.at("birthdays").starts_with("birthday: birth: ")) << shown.at("birthdays");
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
  const std::optional<Lists> before = ImportFreeDict(false);
  const std::optional<Lists> after = ImportFreeDict(true);
  ASSERT_TRUE(before && after);
  const std::unordered_set<std::string> old_lines(before->english.begin(), before->english.end());
  std::vector<std::string> new_lines;
  for (const std::string& line : after->english) {
    if (!old_lines.contains(line)) new_lines.push_back(line);
  }
  ASSERT_GT(new_lines.size(), 1000u);
  std::unordered_set<std::string> begin_new;
  for (const std::string& line : new_lines) {
    for (std::size_t length = 1; length <= line.size(); ++length) {
      begin_new.insert(line.substr(0, length));
    }
  }
  const auto was = before->ShownForBeginnings(before->english);
  const auto is = after->ShownForBeginnings(before->english);
  for (const auto& [text, shown] : was) {
    if (is.at(text) != shown) {
      EXPECT_TRUE(begin_new.contains(text)) << text;
    }
  }
  // Each whole old line still finds its own.
  for (const std::string& line : before->english) {
    EXPECT_EQ(is.at(line), was.at(line)) << line;
  }
}

}  // namespace
}  // namespace vorbix
