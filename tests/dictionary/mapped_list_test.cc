// Lists large enough to be mapped: they read as the reference reads them,
// also where lines straddle the windows, and a list cut short by another
// program while it is read gives an error, not a crash, and reads afresh at
// its next open.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dictionary/io_error.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/random_lists.h"
#include "tests/support/reference_word_list.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

using testing::RandomList;
using testing::ReferenceLines;
using testing::ReferenceLookUp;

// Generated pieces up to `size` bytes, then `tail`.
std::string LargeList(std::uint32_t seed, std::size_t size, const std::string& tail = "") {
  std::mt19937 random(seed);
  std::string bytes = "\xEF\xBB\xBF";
  while (bytes.size() < size) {
    std::string piece = RandomList(random);
    // Byte 26 would end the data in the first window.
    std::erase(piece, '\x1a');
    bytes += piece + "\r\n";
  }
  return bytes + tail;
}

class MappedListTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
};

TEST_F(MappedListTest, ReadsAndLooksUpAsTheReference) {
  const std::size_t size = 2 * WordList::kMapWindow + 1000;
  ASSERT_GE(size, WordList::kMapAtLeast);
  // The last bytes of the first window, and of the second, begin lines that
  // straddle them; byte 26 ends the English data in the third.
  std::string english = LargeList(1, size,
                                  "zzq\x1a"
                                  "zzr\n");
  std::string turkish = LargeList(2, size + 5000);
  const std::size_t window = WordList::kMapWindow;
  english.replace(window - 3, 8, "\nqqqxyz\n");
  turkish.replace(2 * window - 1, 3, "\r\n\r");
  folder_.Write("english", english);
  folder_.Write("turkish", turkish);

  {
    WordList list;
    list.Bind("english");
    list.Open();
    std::vector<std::string> lines;
    while (!list.AtEnd()) lines.push_back(list.ReadLine());
    EXPECT_EQ(lines, ReferenceLines(english));
  }

  WordList english_list;
  WordList turkish_list;
  english_list.Bind("english");
  turkish_list.Bind("turkish");
  for (const std::string text : {"qqqx", "zzq", "zzr", "a", "cab",
                                 "\xEF\xBB\xBF"
                                 "a"}) {
    EXPECT_EQ(LookUp(english_list, turkish_list, text), ReferenceLookUp(english, turkish, text))
        << text;
  }
}

TEST_F(MappedListTest, AListCutShortWhileReadFailsAndReadsAfreshWhenOpened) {
  folder_.Write("english", "first\n" + LargeList(3, 4 * WordList::kMapWindow));
  WordList list;
  list.Bind("english");
  list.Open();
  EXPECT_EQ(list.ReadLine(), "first");
  // Another program cuts the file short under the mapped reads.
  std::filesystem::resize_file("english", 100);

  try {
    list.SkipLines(~std::uint64_t{0});
    FAIL() << "no error for the missing bytes";
  } catch (const IOError& error) {
    EXPECT_STREQ(error.what(), WordList::kCutShortText);
  }
  EXPECT_TRUE(list.AtEnd());
  EXPECT_EQ(list.ReadLine(), "");

  folder_.Write("english", "first\nsecond");
  list.Open();
  EXPECT_EQ(list.FindLineStartingWith("sec"), 1u);
}

}  // namespace
}  // namespace vorbix
