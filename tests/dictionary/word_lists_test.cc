// The start-up opening of both lists and the ending steps.

#include "dictionary/word_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

class WordListsTest : public ::testing::Test {
 protected:
  // Runs the start-up opening and records what it reported.
  bool Open() {
    return OpenWordLists(
        english_, turkish_,
        [this](std::string_view path, std::string_view message) {
          reports_.push_back(std::string(path) + ": " + std::string(message));
        },
        [this] { ++terminations_; });
  }

  testing::TempFolder folder_;
  WordList english_;
  WordList turkish_;
  std::vector<std::string> reports_;
  int terminations_ = 0;
};

TEST_F(WordListsTest, OpensBothListsAtTheirFirstLine) {
  folder_.Write("share/english", "apple\n");
  folder_.Write("share/turkish", "elma\n");
  EXPECT_TRUE(Open());
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(terminations_, 0);
  EXPECT_EQ(english_.Path(), "share/english");
  EXPECT_EQ(turkish_.Path(), "share/turkish");
  EXPECT_EQ(english_.ReadLine(), "apple");
  EXPECT_EQ(turkish_.ReadLine(), "elma");
}

TEST_F(WordListsTest, EmptyListsAreFine) {
  folder_.Write("share/english", "");
  folder_.Write("share/turkish", "");
  EXPECT_TRUE(Open());
  EXPECT_TRUE(english_.AtEnd());
  EXPECT_TRUE(turkish_.AtEnd());
}

TEST_F(WordListsTest, NoShareFolder) {
  EXPECT_FALSE(Open());
  EXPECT_EQ(reports_, std::vector<std::string>{"share/english: Invalid filename"});
  EXPECT_EQ(terminations_, 1);
  EXPECT_FALSE(english_.IsOpen());
  EXPECT_FALSE(turkish_.IsOpen());
  EXPECT_EQ(turkish_.Path(), "") << "the Turkish list is not even bound";
}

TEST_F(WordListsTest, TurkishMissingClosesTheEnglishListAgain) {
  folder_.Write("share/english", "apple\n");
  EXPECT_FALSE(Open());
  EXPECT_EQ(reports_, std::vector<std::string>{"share/turkish: File not found"});
  EXPECT_EQ(terminations_, 1);
  EXPECT_FALSE(english_.IsOpen());
  EXPECT_FALSE(turkish_.IsOpen());
  // Closed means released: another reader may open it now.
  WordList other;
  other.Bind("share/english");
  other.Open();
}

TEST_F(WordListsTest, ListInUseElsewhereIsLikeAMissingOne) {
  folder_.Write("share/english", "apple\n");
  folder_.Write("share/turkish", "elma\n");
  WordList holder;
  holder.Bind("share/turkish");
  holder.Open();
  EXPECT_FALSE(Open());
  EXPECT_EQ(reports_, std::vector<std::string>{"share/turkish: Access denied"});
  EXPECT_FALSE(english_.IsOpen());
}

TEST_F(WordListsTest, EndingStepsCloseWhatIsOpen) {
  folder_.Write("share/english", "apple\n");
  folder_.Write("share/turkish", "elma\n");
  ASSERT_TRUE(Open());
  CloseWordLists(english_, turkish_);
  EXPECT_FALSE(english_.IsOpen());
  EXPECT_FALSE(turkish_.IsOpen());
  // With one list already closed, the other is still closed and nothing fails.
  english_.Open();
  CloseWordLists(english_, turkish_);
  EXPECT_FALSE(english_.IsOpen());
  CloseWordLists(english_, turkish_);
}

}  // namespace
}  // namespace vorbix
