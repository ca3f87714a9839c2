// The index's answers against the scan's and the plain reference's, word after
// word on the same index, on generated lists long enough for the Turkish
// list's kept places to matter, and on the few lists that show each rule.

#include "dictionary/index/word_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/dictionary/index/scan_answers.h"
#include "tests/support/random_lists.h"
#include "tests/support/reference_word_list.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

using testing::Quoted;
using testing::RandomList;
using testing::RandomTexts;
using testing::ReferenceLookUp;

class WordIndexTest : public ::testing::Test {
 protected:
  // The lists written, then each text asked as ExpectAnswersAsTheScan() asks
  // it (no places are kept here).
  void ExpectScanAnswers(const std::string& english, const std::string& turkish,
                         const std::vector<std::string>& texts, std::size_t buffer_size,
                         const std::string& context) {
    folder_.Write("english", english);
    folder_.Write("turkish", turkish);
    testing::ExpectAnswersAsTheScan(english, turkish, texts, buffer_size, context);
  }

  testing::TempFolder folder_;
};

TEST_F(WordIndexTest, AnswersAsTheScanOnGeneratedLists) {
  constexpr std::size_t kBufferSizes[] = {1, 3, 17, 64, 257, 65536};
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    // Several pieces, so that many lists pass the 16 lines between two kept
    // Turkish places, and lists of unequal length.
    std::string english;
    std::string turkish;
    for (std::uint32_t n = 1 + random() % 4; n > 0; --n) english += RandomList(random);
    for (std::uint32_t n = random() % 5; n > 0; --n) turkish += RandomList(random);
    std::vector<std::string> texts = RandomTexts(random, english);
    // The same texts once more, in another order, from the same index.
    const std::vector<std::string> again(texts.rbegin(), texts.rend());
    texts.insert(texts.end(), again.begin(), again.end());
    const std::size_t buffer_size = kBufferSizes[random() % std::size(kBufferSizes)];
    ExpectScanAnswers(english, turkish, texts, buffer_size,
                      "seed " + std::to_string(seed) + ", buffer size " +
                          std::to_string(buffer_size) + ", english " + Quoted(english) +
                          ", turkish " + Quoted(turkish));
    if (HasFatalFailure()) return;
  }
}

// Numbered lines: "w0", "w1", ...
std::string NumberedLines(int count, const std::string& end) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "w" + std::to_string(i) + end;
  return lines;
}

TEST_F(WordIndexTest, FollowsEachRuleOfTheLists) {
  const std::vector<std::string> texts = {"a",  "ab", "abc", "abcd", "abcde", "b",    "ba",
                                          "bc", "w1", "w17", "w40",  "x",     "\xEF", ""};
  struct Case {
    const char* what;
    std::string english;
    std::string turkish;
  };
  const Case cases[] = {
      {"every kind of line end", "abcde\rab\r\nb\n\nba\n\rbc", "1\r2\r\n3\n4\n\r5\r\r\n6\n7\n8"},
      {"a line that begins with the text before one equal to it", "abcdef\nabcde\nabc\nab",
       "1\n2\n3\n4"},
      {"lines that share the first four bytes", "abcdx\nabcdy\nabcde\nabcd", "1\n2\n3\n4"},
      {"byte 26 in the English list",
       "x\nab\x1a"
       "abcde\nb",
       "1\n2\n3\n4"},
      {"byte 26 in the Turkish list", "x\nab\nabc\nabcd",
       "1\n2\x1a"
       "3\n4"},
      {"a byte-order mark on both lists",
       "\xEF\xBB\xBF"
       "abc\nab",
       "\xEF\xBB\xBF"
       "1\n2"},
      {"a byte-order mark later on",
       "x\n\xEF\xBB\xBF"
       "ab",
       "1\n2"},
      {"a shorter Turkish list", "x\ny\nab", "1"},
      {"an empty Turkish list", "ab", ""},
      {"an empty English list", "", "1\n2"},
      {"a final CR", "x\rab\r", "1\r2\r"},
      {"more Turkish lines than the marks' step, CR LF", NumberedLines(45, "\r\n"),
       NumberedLines(45, "\r\n")},
      {"Turkish lines ending at the 16th, without a final end", NumberedLines(41, "\n"),
       NumberedLines(32, "\n").substr(0, NumberedLines(32, "\n").size() - 1)},
  };
  for (const Case& c : cases) {
    for (const std::size_t buffer_size : {std::size_t{2}, WordList::kDefaultBufferSize}) {
      ExpectScanAnswers(c.english, c.turkish, texts, buffer_size, c.what);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace vorbix
