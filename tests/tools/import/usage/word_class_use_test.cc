// WordNet's tag counts per word and word class, as cntlist.rev gives them.

#include "tools/import/usage/word_class_use.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

// The digit after % is the word class: 2 adds to the first number, and 1, 3, 4 or 5 to the second.
// So "do" has 900 + 76 = 976 as a verb and 2 otherwise, and "well" has 139 + 4 + 6 = 149 without
// any verb.
TEST(WordClassUseTest, SumsEachWordsCountsAsAVerbAndOtherwise) {
  const WordClassUse use = WordClassUse::Parse(
      "do%2:41:01:: 1 900\n"
      "do%2:36:01:: 2 76\n"
      "do%1:04:00:: 1 2\n"
      "book%1:10:00:: 1 59\n"
      "book%2:41:00:: 1 5\n"
      "well%4:02:00:: 1 139\n"
      "well%3:00:01:: 1 4\n"
      "well%5:00:00:fit:01 1 6\n"
      "ice_cream%1:13:00:: 1 3\r\n",
      "cntlist.rev");
  EXPECT_EQ(use.Of("do"), (ClassUses{976, 2}));
  EXPECT_EQ(use.Of("book"), (ClassUses{5, 59}));
  EXPECT_EQ(use.Of("well"), (ClassUses{0, 149}));
  // A blank and an underscore find the same word, and the CR before its line end does not spoil
  // the count.
  EXPECT_EQ(use.Of("ice cream"), (ClassUses{0, 3}));
  EXPECT_EQ(use.Of("ice_cream"), (ClassUses{0, 3}));
  // Words the tagged texts never tag: no counts at all.
  EXPECT_EQ(use.Of("i"), ClassUses{});
  EXPECT_EQ(use.Of(""), ClassUses{});
}

// 4294967295 is the largest 32-bit value, still accepted on its own line. Adding 7 in 32 bits
// would wrap round to 6 and make a very common word look rare.
TEST(WordClassUseTest, ACountTooLargeToAddStopsAtTheLargest) {
  const WordClassUse use =
      WordClassUse::Parse("a%1:00:00:: 1 4294967295\na%1:00:01:: 2 7\n", "cntlist.rev");
  EXPECT_EQ(use.Of("a").other, 4294967295u);
}

TEST(WordClassUseTest, RefusesLinesInAnyOtherForm) {
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "cntlist.rev: no tag counts in the file"},
      {"do%2:41:01:: 1 900\nnonsense\n", "cntlist.rev:2: not a tag count"},
      {"do%2:41:01:: 1\n", "cntlist.rev:1: not a tag count"},
      {"do%2:41:01:: 1 9 9\n", "cntlist.rev:1: not a tag count"},
      {"do%6:41:01:: 1 9\n", "cntlist.rev:1: not a tag count"},
      {"%2:41:01:: 1 9\n", "cntlist.rev:1: not a tag count"},
      {"do% 1 9\n", "cntlist.rev:1: not a tag count"},
      {"do%2:41:01:: 1 -9\n", "cntlist.rev:1: not a tag count"},
      {"do%2:41:01:: one 9\n", "cntlist.rev:1: not a tag count"},
      {"do%2:41:01:: 1 99999999999\n", "cntlist.rev:1: not a tag count"},
  };
  // A Parse that returns instead of throwing reaches ADD_FAILURE. Only the start of each message
  // is compared, with line numbers counted from 1, so what follows it may change freely.
  for (const auto& c : cases) {
    try {
      WordClassUse::Parse(c.bytes, "cntlist.rev");
      ADD_FAILURE() << "accepted: " << c.bytes;
    } catch (const ImportError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
    }
  }
}

}  // namespace
}  // namespace vorbix
