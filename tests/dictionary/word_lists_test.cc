// The start-up opening of both lists and the ending steps.

#include "dictionary/word_lists.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/import_marker.h"
#include "dictionary/lookup.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

class WordListsTest : public ::testing::Test {
 protected:
  // Runs the start-up opening and records what it reported.
  bool Open() {
    return OpenWordLists(
        english_, turkish_,
        [this](std::string_view path, const IOError& error) {
          reports_.push_back(std::string(path) + ": " + error.what());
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

// Holds `path` as a running import holds its marker, for the life of the
// object.
class HeldAsByAnImport {
 public:
  explicit HeldAsByAnImport(const std::string& path)
#ifdef _WIN32
      : handle_(::CreateFileA(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
  }
#else
      : fd_(::open(path.c_str(), O_RDONLY)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
#endif
  ~HeldAsByAnImport() {
#ifdef _WIN32
    ::CloseHandle(handle_);
#else
    ::close(fd_);
#endif
  }
  HeldAsByAnImport(const HeldAsByAnImport&) = delete;
  HeldAsByAnImport& operator=(const HeldAsByAnImport&) = delete;

 private:
#ifdef _WIN32
  HANDLE handle_;
#else
  int fd_;
#endif
};

// A marker that no import holds was left by one that broke off, perhaps
// between its renames: the pair is refused, at start-up and at a lookup, and
// both lists are let go so that the next import can mend them. One that an
// import holds is its own business where readers keep imports waiting.
TEST_F(WordListsTest, PairThatAnImportLeftBrokenOffIsRefused) {
  folder_.Write("share/english", "apple\n");
  folder_.Write("share/turkish", "elma\n");
  const std::string marker = "share/" + std::string(kImportMarkerName);
  folder_.Write(marker, "english .english.abcdef\n");
  EXPECT_FALSE(Open());
  EXPECT_EQ(reports_,
            std::vector<std::string>{"share/english: " + std::string(kImportBrokeOffText)});
  EXPECT_EQ(terminations_, 1);
  EXPECT_FALSE(english_.IsOpen());
  EXPECT_FALSE(turkish_.IsOpen());

  {
    const HeldAsByAnImport held(marker);
    reports_.clear();
    // On POSIX systems the pair is refused until the import ends
    // (readers_lock_test.cc).
    EXPECT_EQ(Open(), kImportsWaitForReaders);
    if (kImportsWaitForReaders) {
      EXPECT_EQ(LookUp(english_, turkish_, "apple"), "elma");
    }
  }
  try {
    LookUp(english_, turkish_, "apple");
    ADD_FAILURE() << "no refusal";
  } catch (const IOError& error) {
    EXPECT_STREQ(error.what(), kImportBrokeOffText);
  }
  EXPECT_FALSE(english_.IsOpen());
  EXPECT_FALSE(turkish_.IsOpen());

  std::filesystem::remove(marker);
  EXPECT_EQ(LookUp(english_, turkish_, "apple"), "elma");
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
