// Opening, closing and the errors of a word list.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>

#include "dictionary/word_list.h"
#include "tests/support/io_error_of.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace vorbix {
namespace {

using testing::ErrorOf;

class WordListStateTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
  WordList list_;
};

TEST_F(WordListStateTest, OpenFailuresNameTheCause) {
  folder_.Write("share/english", "apple\n");
  std::filesystem::create_directory("share/folder");
  struct Case {
    const char* path;
    const char* error;
  } cases[] = {
      {"share/missing", "File not found"},      {"missing", "File not found"},
      {"nofolder/english", "Invalid filename"}, {"share/english/below", "Invalid filename"},
      {"share/folder", "Access denied"},        {"share", "Access denied"},
  };
  for (const Case& c : cases) {
    list_.Bind(c.path);
    EXPECT_EQ(ErrorOf([&] { list_.Open(); }), c.error) << c.path;
    EXPECT_FALSE(list_.IsOpen()) << c.path;
  }
  EXPECT_FALSE(std::filesystem::exists("share/missing")) << "an open must never create a file";
}

// "Access denied" is what a held list and a folder in a list's place both
// say; the error's cause tells them apart, for a program that explains it.
TEST_F(WordListStateTest, AHeldListIsToldApartFromOtherRefusals) {
  folder_.Write("share/english", "apple\n");
  std::filesystem::create_directory("share/folder");
  WordList holder;
  holder.Bind("share/english");
  holder.Open();
  const struct {
    const char* path;
    IOError::Cause cause;
  } cases[] = {
      {"share/english", IOError::Cause::kHeldByAnotherProgram},
      {"share/folder", IOError::Cause::kOther},
      {"share/missing", IOError::Cause::kOther},
  };
  for (const auto& c : cases) {
    list_.Bind(c.path);
    try {
      list_.Open();
      ADD_FAILURE() << c.path << " opened";
    } catch (const IOError& error) {
      EXPECT_EQ(error.cause(), c.cause) << c.path << ": " << error.what();
    }
  }
  holder.Close();
  list_.Bind("share/english");
  list_.Open();
}

// Windows has no mode bits to take away, and no fork() or FIFO: its own
// refusals are in windows_files_test.cc.
#ifndef _WIN32
// Root reads every file, so the lists are opened by a child that is not
// root; beside the unreadable list lies a readable one, which shows that
// only the file's own permission is in the way.
TEST_F(WordListStateTest, UnreadableFileIsAccessDenied) {
  folder_.Write("share/english", "apple\n");
  folder_.Write("share/turkish", "elma\n");
  ASSERT_EQ(::chmod(".", 0755), 0);
  ASSERT_EQ(::chmod("share", 0755), 0);
  ASSERT_EQ(::chmod("share/english", 0), 0);
  ASSERT_EQ(::chmod("share/turkish", 0644), 0);
  const std::string seen = testing::RunUnprivileged([] {
    WordList readable;
    readable.Bind("share/turkish");
    readable.Open();
    std::string text = "readable: " + readable.ReadLine();
    WordList unreadable;
    unreadable.Bind("share/english");
    try {
      unreadable.Open();
    } catch (const IOError& error) {
      text += std::string(", unreadable: ") + error.what();
      // Not to be explained as a list that another program holds.
      if (error.cause() != IOError::Cause::kOther) text += " (held)";
    }
    if (unreadable.IsOpen()) text += ", left open";
    return text;
  });
  EXPECT_EQ(seen, "readable: elma, unreadable: Access denied");
}
#endif

TEST_F(WordListStateTest, OperationsOnAClosedListFail) {
  folder_.Write("share/english", "apple\n");
  list_.Bind("share/english");
  EXPECT_FALSE(list_.IsOpen());
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ErrorOf([&] { list_.ReadLine(); }), "File not open");
    EXPECT_EQ(ErrorOf([&] { list_.AtEnd(); }), "File not open");
    EXPECT_EQ(ErrorOf([&] { list_.Close(); }), "File not open");
    EXPECT_EQ(ErrorOf([&] { list_.FindLineStartingWith("a"); }), "File not open");
    EXPECT_EQ(ErrorOf([&] { list_.SkipLines(1); }), "File not open");
    EXPECT_FALSE(list_.IsOpen());
    // Closed again after having been open.
    list_.Open();
    list_.Close();
  }
}

TEST_F(WordListStateTest, OpenBeforeBindFails) {
  EXPECT_EQ(ErrorOf([&] { list_.Open(); }), "File not assigned");
  EXPECT_FALSE(list_.IsOpen());
}

// Removing a list while it is open: Windows refuses that to every program,
// since the list is open without sharing.
#ifndef _WIN32
TEST_F(WordListStateTest, FailedReopenLeavesTheListClosed) {
  folder_.Write("share/english", "apple\nbook\n");
  list_.Bind("share/english");
  list_.Open();
  list_.ReadLine();
  std::filesystem::remove("share/english");
  EXPECT_EQ(ErrorOf([&] { list_.Open(); }), "File not found");
  EXPECT_FALSE(list_.IsOpen());
  EXPECT_EQ(ErrorOf([&] { list_.ReadLine(); }), "File not open");
  // Once the file is back, the list works again from its first line.
  folder_.Write("share/english", "cherry\n");
  list_.Open();
  EXPECT_EQ(list_.ReadLine(), "cherry");
}
#endif

TEST_F(WordListStateTest, BothSeparatorsWork) {
  folder_.Write("share/sub/english", "apple\n");
  for (const char* path : {"share/sub/english", "share\\sub\\english", "share\\sub/english"}) {
    list_.Bind(path);
    list_.Open();
    EXPECT_EQ(list_.ReadLine(), "apple") << path;
    list_.Close();
  }
}

TEST_F(WordListStateTest, PathIsTakenFromTheCurrentFolderAtEveryOpen) {
  folder_.Write("one/share/english", "first\n");
  folder_.Write("two/share/english", "second\n");
  list_.Bind("share/english");
  std::filesystem::current_path(folder_.Path() / "one");
  list_.Open();
  EXPECT_EQ(list_.ReadLine(), "first");
  std::filesystem::current_path(folder_.Path() / "two");
  list_.Open();
  EXPECT_EQ(list_.ReadLine(), "second");
}

TEST_F(WordListStateTest, AnOpenListKeepsOthersOut) {
  folder_.Write("share/english", "apple\n");
  list_.Bind("share/english");
  list_.Open();

  WordList second;
  second.Bind("share/english");
  EXPECT_EQ(ErrorOf([&] { second.Open(); }), "Access denied");
  EXPECT_FALSE(second.IsOpen());

#ifndef _WIN32
  // Another process is refused as well.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WordList other;
    other.Bind("share/english");
    _exit(ErrorOf([&] { other.Open(); }) == "Access denied" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
#endif

  // Reopening the same list is no conflict, and closing lets others in.
  list_.Open();
  EXPECT_EQ(list_.ReadLine(), "apple");
  list_.Close();
  second.Open();
  EXPECT_EQ(second.ReadLine(), "apple");
}

#ifndef _WIN32
// The kernel keeps a lock until the last copy of the descriptor goes, and
// copies live on outside the program: in a child that has not yet replaced
// itself, or for a moment in any tool that looks at the program's open files.
// Closing must free the list at once all the same, or the next lookup, which
// reopens it, is refused by the program's own earlier opening.
TEST_F(WordListStateTest, ClosingFreesTheListWhileACopyOfItsDescriptorLivesOn) {
  folder_.Write("share/english", "apple\n");
  list_.Bind("share/english");
  list_.Open();
  int release[2];
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(release[1]);
    char ignored;
    (void)!::read(release[0], &ignored, 1);  // returns when the other end closes
    _exit(0);
  }
  ::close(release[0]);
  list_.Close();
  // What every lookup does: the same list, again.
  EXPECT_EQ(ErrorOf([&] { list_.Open(); }), "");
  list_.Close();
  WordList other;
  other.Bind("share/english");
  EXPECT_EQ(ErrorOf([&] { other.Open(); }), "");
  ::close(release[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
}
#endif

#ifndef _WIN32
TEST_F(WordListStateTest, FifoInPlaceOfAListDoesNotHang) {
  ASSERT_EQ(::mkfifo("list", 0600), 0);
  list_.Bind("list");
  EXPECT_EQ(ErrorOf([&] { list_.Open(); }), "Not a regular file");
  EXPECT_FALSE(list_.IsOpen());
}
#endif

}  // namespace
}  // namespace vorbix
