// FreeDict's English-German dictionary (dict-freedict-eng-deu, which the test
// command installs), whose index keeps capitals of its own ("Monday before
// Lent", "Books like this are ten a penny"): its lists with the capitals
// and with the related words, against the same lists without them, over
// every beginning of every line.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tests/support/debian_data.h"
#include "tests/tools/import/freedict_data.h"
#include "tests/tools/import/imported_lists.h"

namespace vorbix {
namespace {

// Whether `text` is one word whose first letter is a capital of ASCII or
// Latin-1 (as the capitals' copies are made of).
bool IsCapitalisedWord(std::string_view text) {
  if (text.empty() || text.find(' ') != std::string_view::npos) return false;
  const auto second = text.size() >= 2 ? static_cast<unsigned char>(text[1]) : 0;
  return (text[0] >= 'A' && text[0] <= 'Z') ||
         (text[0] == '\xC3' && second >= 0x80 && second <= 0x9E && second != 0x97);
}

// The places of the lines of `after` that `before` does not hold, by text.
std::unordered_map<std::string_view, std::size_t> NewLines(const test::ImportedLists& before,
                                                           const test::ImportedLists& after) {
  const std::unordered_set<std::string_view> old_lines(before.english.begin(),
                                                       before.english.end());
  std::unordered_map<std::string_view, std::size_t> new_lines;
  for (std::size_t i = 0; i < after.english.size(); ++i) {
    if (!old_lines.contains(after.english[i])) new_lines.try_emplace(after.english[i], i);
  }
  return new_lines;
}

// Capitalised words typed whole show their word's line ("Books" what
// "books" shows). Every beginning of every line finds what it found without
// the capitals, unless it begins with a capital and now finds the copy of a
// word that the line it found begins with ("Mon": "Monday", not "Monday
// before Lent"); each copy typed whole shows its own line; and of the
// dictionary's own capitalised words, at most one in 10,000 shows a longer
// line.
TEST(FreeDictEngDeuLinesTest, WhatWasFoundStaysFoundAndEachCapitalShowsItsLine) {
  VORBIX_SKIP_IF_MISSING(test::MissingEngDeuOrForms());
  const test::ImportedLists before = test::ConvertEngDeu(true, false);
  const test::ImportedLists& after = test::EngDeuWithEveryKind();
  // The dictionary's own lines begin with these: "Books like this are ten a
  // penny", "Monday before Lent", "Time for a pee break", "Good afternoon!",
  // "What rotten luck!".
  for (const char* word : {"Books", "Monday", "Time", "Good", "What", "Sunday"}) {
    const std::string lower = std::string(1, static_cast<char>(word[0] - 'A' + 'a')) + (word + 1);
    ASSERT_TRUE(after.ShownFor(lower)) << lower;
    EXPECT_EQ(after.ShownFor(word), after.ShownFor(lower)) << word;
  }
  // The dictionary's own capitals stay, after their pronunciations: "A" is
  // the note, "English" the language.
  EXPECT_TRUE(
      after.ShownFor("A")->starts_with("/\xCB\x88"
                                       "e\xC9\xAA/ A <neut>"))
      << *after.ShownFor("A");
  EXPECT_TRUE(after.ShownFor("English")->starts_with(
      "/\xCB\x88\xC9\xAA\xC5\x8B\xC9\xA1l\xC9\xAA\xCA\x83/ Englisch <neut>"))
      << *after.ShownFor("English");
  EXPECT_EQ(after.ShownFor("Monday b"), after.LineOf("Monday before Lent"));

  const std::unordered_map<std::string_view, std::size_t> copies = NewLines(before, after);
  ASSERT_GT(copies.size(), 400000u);
  std::unordered_map<std::string_view, std::size_t> own_words;
  for (std::size_t i = 0; i < before.english.size(); ++i) {
    if (IsCapitalisedWord(before.english[i])) own_words.try_emplace(before.english[i], i);
  }
  std::vector<std::string> changed;
  std::vector<std::string> copies_shown_otherwise;
  std::vector<std::string> own_shown_otherwise;
  std::unordered_set<std::string_view> copies_no_own_line_begins;
  std::size_t prefixes_of_copies = 0;
  test::ForEachBeginning(
      after.english, before.english, [&](std::string_view typed, std::size_t now, std::size_t was) {
        const std::string& found = after.english[now];
        if (const auto copy = copies.find(typed); copy != copies.end()) {
          if (after.turkish[now] != after.turkish[copy->second]) {
            copies_shown_otherwise.emplace_back(typed);
          }
          if (was == before.english.size()) copies_no_own_line_begins.insert(copy->first);
        }
        if (const auto own = own_words.find(typed); own != own_words.end()) {
          if (after.turkish[now] != before.turkish[own->second]) {
            own_shown_otherwise.emplace_back(typed);
          }
        }
        if (was == before.english.size() || after.turkish[now] == before.turkish[was]) return;
        if (copies.contains(found) && before.english[was].starts_with(found)) {
          ++prefixes_of_copies;
        } else if (changed.size() < 20) {
          changed.push_back(std::string(typed) + ": " + before.english[was] + " became " + found);
        }
      });
  EXPECT_EQ(changed, std::vector<std::string>{});
  EXPECT_EQ(copies_shown_otherwise, std::vector<std::string>{});
  // The copies that no line of the dictionary's own begins with stand in
  // the order of the lines they copy, so that a capitalised text that no
  // such line begins with finds, prefix by prefix, what its lower case
  // finds ("Bo" the copy of what "bo" finds).
  std::unordered_map<std::string_view, std::size_t> place_of;
  for (std::size_t i = 0; i < after.english.size(); ++i) place_of.try_emplace(after.english[i], i);
  std::size_t last_source = 0;
  std::vector<std::string> out_of_order;
  for (const std::string& line : after.english) {
    if (!copies_no_own_line_begins.contains(line)) continue;
    std::string source = line;
    if (source[0] == '\xC3') {
      source[1] = static_cast<char>(source[1] + 0x20);
    } else {
      source[0] = static_cast<char>(source[0] - 'A' + 'a');
    }
    const auto place = place_of.find(source);
    if (place == place_of.end()) continue;
    if (place->second < last_source && out_of_order.size() < 20) out_of_order.push_back(line);
    last_source = place->second;
  }
  EXPECT_EQ(out_of_order, std::vector<std::string>{});
  // "Books", "Mon", "Monday".
  EXPECT_GT(prefixes_of_copies, 1000u);
  // A few show a line of the dictionary's own that the index puts first:
  // "Anyway" shows "Anyway!".
  EXPECT_LE(own_shown_otherwise.size() * 10000, own_words.size())
      << ::testing::PrintToString(own_shown_otherwise);
}

// The related words' lines (forms, spellings, derivations, compounds,
// hyphenated words) on a dictionary that is not the one they were made on:
// every beginning of every line finds what it found without them, unless it
// now finds a new line.
TEST(FreeDictEngDeuLinesTest, RelatedWordsComeBeforeNoLineThatWasFound) {
  VORBIX_SKIP_IF_MISSING(test::MissingEngDeuOrForms());
  const test::ImportedLists before = test::ConvertEngDeu(false, true);
  const test::ImportedLists& after = test::EngDeuWithEveryKind();
  const std::unordered_map<std::string_view, std::size_t> new_lines = NewLines(before, after);
  ASSERT_GT(new_lines.size(), 5000u);
  const std::unordered_set<std::string_view> old_lines(before.english.begin(),
                                                       before.english.end());
  std::vector<std::string> changed;
  std::size_t found_new = 0;
  test::ForEachBeginning(
      before.english, after.english, [&](std::string_view typed, std::size_t was, std::size_t now) {
        if (after.turkish[now] == before.turkish[was]) return;
        // A whole old line finds its own still.
        if (new_lines.contains(after.english[now]) && !old_lines.contains(typed)) {
          ++found_new;
        } else if (changed.size() < 20) {
          changed.push_back(std::string(typed) + ": " + before.english[was] + " became " +
                            after.english[now]);
        }
      });
  EXPECT_EQ(changed, std::vector<std::string>{});
  EXPECT_GT(found_new, 0u);
}

}  // namespace
}  // namespace vorbix
