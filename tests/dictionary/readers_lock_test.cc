// Whom a reader that holds the word lists keeps out: the other programs of
// its own user, and nobody else; and how a pair that an import replaces
// meanwhile is told, since other users' imports no longer wait for it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "dictionary/import_marker.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "dictionary/word_lists.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace vorbix {
namespace {

// Opens `path` as a word list and tells what came of it; a second open in
// the same process after it, while the first holds it, too.
std::string TryToRead(const std::string& path) {
  WordList list;
  list.Bind(path);
  try {
    list.Open();
  } catch (const IOError& error) {
    return std::string(error.what()) +
           (error.cause() == IOError::Cause::kHeldByAnotherProgram ? " (held)" : "");
  }
  std::string text = "read " + list.ReadLine();
  WordList again;
  again.Bind(path);
  try {
    again.Open();
    text += ", opened twice";
  } catch (const IOError& error) {
    text += std::string(", then ") + error.what();
  }
  return text;
}

class ReadersLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("share/english", "apple\n");
    folder_.Write("share/turkish", "elma\n");
    // Another user must reach the lists, as the installed ones are reached.
    for (const char* path : {".", "share"}) ASSERT_EQ(::chmod(path, 0755), 0);
    english_.Bind("share/english");
    turkish_.Bind("share/turkish");
  }

  testing::TempFolder folder_;
  WordList english_;
  WordList turkish_;
};

TEST_F(ReadersLockTest, AnotherProgramOfTheSameUserIsKeptOut) {
  english_.Open();
  EXPECT_EQ(testing::RunInChild([] { return TryToRead("share/english"); }), "Access denied (held)");
  EXPECT_EQ(testing::RunInChild([] { return TryToRead("share/turkish"); }),
            "read elma, then Access denied");
  english_.Close();
  EXPECT_EQ(testing::RunInChild([] { return TryToRead("share/english"); }),
            "read apple, then Access denied");
}

TEST_F(ReadersLockTest, AnotherUserIsNotKeptOut) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root, to read as a second user (nobody); CI runs as root";
  }
  english_.Open();
  turkish_.Open();
  // The other user's own second program is kept out all the same.
  const std::string seen = testing::RunUnprivileged([] {
    std::string text = TryToRead("share/english");
    WordList held;
    held.Bind("share/english");
    held.Open();
    return text + "; " + testing::RunInChild([] { return TryToRead("share/english"); });
  });
  EXPECT_EQ(seen, "read apple, then Access denied; Access denied (held)");
  EXPECT_EQ(LookUp(english_, turkish_, "apple"), "elma");
}

// Anybody who may read a list may lock it, the installed lists too: such a
// lock keeps no reader out.
TEST_F(ReadersLockTest, ALockOnTheListItselfKeepsNobodyOut) {
  const int english = ::open("share/english", O_RDONLY);
  const int turkish = ::open("share/turkish", O_RDONLY);
  ASSERT_EQ(::flock(english, LOCK_EX | LOCK_NB), 0);
  ASSERT_EQ(::flock(turkish, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(OpenWordLists(
      english_, turkish_,
      [](std::string_view, const IOError& error) { ADD_FAILURE() << error.what(); }, [] {}));
  EXPECT_EQ(LookUp(english_, turkish_, "apple"), "elma");
  ::close(english);
  ::close(turkish);
}

// An import renames the English list in, then the Turkish one, marking the
// folder meanwhile. A reader that opened the English list before the first
// rename and the Turkish one after the last holds one list of each pair.
TEST_F(ReadersLockTest, APairReplacedWhileItWasOpenedIsRefused) {
  english_.Open();
  for (const std::string list : {"english", "turkish"}) {
    folder_.Write("share/." + list + ".new", list == "english" ? "apple\n" : "yeni elma\n");
    std::filesystem::rename("share/." + list + ".new", "share/" + list);
  }
  turkish_.Open();
  try {
    RefuseBrokenImport(english_, turkish_);
    ADD_FAILURE() << "a pair of two imports was taken";
  } catch (const IOError& error) {
    EXPECT_STREQ(error.what(), "Access denied");
    EXPECT_EQ(error.cause(), IOError::Cause::kHeldByAnotherProgram);
  }
  EXPECT_FALSE(english_.IsOpen());
  EXPECT_FALSE(turkish_.IsOpen());
  // Opened again, both are the ones in place.
  EXPECT_EQ(LookUp(english_, turkish_, "apple"), "yeni elma");
}

// While an import holds its marker, the renames may come between a reader's
// two opens, so the pair is refused until the import ends.
TEST_F(ReadersLockTest, APairThatAnImportIsReplacingIsRefused) {
  const std::string marker = "share/" + std::string(kImportMarkerName);
  folder_.Write(marker, "english .english.abcdef\n");
  const int held = ::open(marker.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  try {
    LookUp(english_, turkish_, "apple");
    ADD_FAILURE() << "read while an import runs";
  } catch (const IOError& error) {
    EXPECT_STREQ(error.what(), "Access denied");
    EXPECT_EQ(error.cause(), IOError::Cause::kHeldByAnotherProgram);
  }
  EXPECT_FALSE(english_.IsOpen());
  ::close(held);
  std::filesystem::remove(marker);
  EXPECT_EQ(LookUp(english_, turkish_, "apple"), "elma");
}

}  // namespace
}  // namespace vorbix
