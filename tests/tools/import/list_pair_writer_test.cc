#include "tools/import/list_pair_writer.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/file_contents.h"
#include "tests/support/native_path.h"
#include "tests/support/temp_folder.h"
#include "tools/import/import_error.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using testing::Names;
using testing::ReadFile;

TEST(ListPairWriterTest, WritesBothListsReadableByAll) {
  const testing::TempFolder folder;
#ifndef _WIN32
  const mode_t mask = umask(022);
#endif
  {
    ListPairWriter writer("a/share", false);
    writer.Open();
    writer.Add("apple", "elma");
    writer.Add("book", "");
    writer.Commit();
  }
  EXPECT_EQ(ReadFile("a/share/english"), "apple\nbook\n");
  EXPECT_EQ(ReadFile("a/share/turkish"), "elma\n\n");
  EXPECT_EQ(Names("a/share"), (std::set<std::string>{"english", "turkish"}));
  // Windows has no mode bits for others to read by.
#ifndef _WIN32
  umask(mask);
  EXPECT_EQ(fs::status("a/share/turkish").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
#endif
}

TEST(ListPairWriterTest, DroppedBeforeCommitLeavesEverythingAsItWas) {
  const testing::TempFolder folder;
  {
    ListPairWriter writer("new/share", true);
    writer.Open();
    writer.Add("apple", "elma");
  }
  // The folders it made for the lists are gone again, and only those.
  EXPECT_FALSE(fs::exists("new"));
  fs::create_directories("old/keep");
  {
    ListPairWriter writer("old/new/share", true);
    writer.Open();
  }
  EXPECT_EQ(Names("old"), std::set<std::string>{"keep"});

  folder.Write("share/english", "old\n");
  folder.Write("share/turkish", "eski\n");
  {
    ListPairWriter writer("share", true);
    writer.Open();
    writer.Add("apple", "elma");
  }
  EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
  EXPECT_EQ(ReadFile("share/english"), "old\n");
}

TEST(ListPairWriterTest, ForceReplacesBothAndLeavesNoBackup) {
  const testing::TempFolder folder;
  folder.Write("share/english", "old\n");
  folder.Write("share/turkish", "eski\n");
  ListPairWriter writer("share", true);
  writer.Open();
  writer.Add("apple", "elma");
  writer.Commit();
  EXPECT_EQ(ReadFile("share/english"), "apple\n");
  EXPECT_EQ(ReadFile("share/turkish"), "elma\n");
  EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
}

TEST(ListPairWriterTest, ListThatAppearsWhileWritingIsKept) {
  const testing::TempFolder folder;
  ListPairWriter writer("share", false);
  writer.Open();
  writer.Add("apple", "elma");
  // Another program (say a second import) puts its Turkish list in place.
  folder.Write("share/turkish", "theirs\n");
  try {
    writer.Commit();
    ADD_FAILURE() << "replaced a list without --force";
  } catch (const ImportError& e) {
    EXPECT_EQ(std::string(e.what()),
              testing::NativePath("share/turkish") +
                  ": already exists (give --force to replace the word lists)");
  }
  // Not half a pair: the English list that went in first is taken out again.
  EXPECT_EQ(Names("share"), std::set<std::string>{"turkish"});
  EXPECT_EQ(ReadFile("share/turkish"), "theirs\n");
}

TEST(ListPairWriterTest, FolderThatCannotBeMade) {
  const testing::TempFolder folder;
  folder.Write("file", "x");
  ListPairWriter writer("file/share", true);
  EXPECT_THROW(writer.Open(), ImportError);
}

}  // namespace
}  // namespace vorbix
