/*
 * Checks that ListPairWriter treats the English and the Turkish list as a pair: Commit() puts both
 * in place, and a writer that fails or is dropped should leave the folder as it was. The tests
 * call Open(), Add() and Commit() in that order and then mostly compare file contents and the set
 * of names in the folder, where a leftover temporary file or backup shows up as an extra name.
 * Outside Windows, failures are staged through FileCalls: a test starts from SystemCalls(), swaps
 * single members, often with FailingWhere(), and compares the text from ReplaceWith() with the
 * whole expected message.
 */
#include "tools/import/list_pair_writer.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/support/file_contents.h"
#include "tests/support/io_error_of.h"
#include "tests/support/native_path.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tools/import/import_error.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using testing::Names;
using testing::ReadFile;
using testing::SystemText;
// The FileCalls seam, with its errno and its slashes, is the POSIX writer's.
#ifndef _WIN32
using PathCall = std::function<int(const char* from, const char* to)>;

// `call`, except where `fails` says so: then -1 with errno `error`.
PathCall FailingWhere(PathCall call,
                      std::function<bool(std::string_view from, std::string_view to)> fails,
                      int error) {
  // The lambda owns both callables, so a member of FileCalls can be replaced by a wrapper around
  // its own old value, and wrappers can be nested.
  return
      [call = std::move(call), fails = std::move(fails), error](const char* from, const char* to) {
        // Asked before the real call, so a staged failure leaves the files untouched.
        if (fails(from, to)) {
          errno = error;
          return -1;
        }
        return call(from, to);
      };
}

bool Always(std::string_view, std::string_view) { return true; }
// The slash makes this match the final name only: "share/turkish" does, but a path whose last part
// merely ends in "turkish" does not.
bool IntoTurkish(std::string_view, std::string_view to) { return to.ends_with("/turkish"); }
// Looks at the source, so it hits the rename that puts the backup back, not the call that makes
// the backup.
bool FromBackup(std::string_view from, std::string_view) {
  return from.find(".english.old.") != std::string_view::npos;
}

// Writes a new pair over share/ with `calls` and returns the error of its
// Commit(), or "" when there is none.
std::string ReplaceWith(const ListPairWriter::FileCalls& calls, bool replace = true) {
  // The writer is local and is destroyed on return, so what callers then find in share/ includes
  // the work of its destructor.
  ListPairWriter writer("share", replace, calls);
  writer.Open();
  writer.Add("apple", "elma");
  return testing::ErrorOf<ImportError>([&] { writer.Commit(); });
}

// The name of the one file in `folder` that begins with `prefix`.
std::string NameStartingWith(const fs::path& folder, std::string_view prefix) {
  // An empty result means that no name matches, which the caller has to check before it builds a
  // path from it.
  for (const std::string& name : Names(folder)) {
    if (name.starts_with(prefix)) return name;
  }
  return "";
}
#endif

TEST(ListPairWriterTest, WritesBothListsReadableByAll) {
  const testing::TempFolder folder;
#ifndef _WIN32
  // The expected mode below must not depend on the umask the tests are started with. The umask
  // belongs to the whole process, so the old one is put back after the commit.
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
  // Masking with perms::all leaves the nine permission bits, which must come to 0644.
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
  // Here "old" exists beforehand and holds "keep", so the clean-up has to stop after removing
  // old/new/share and old/new.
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
  // The writer is still alive here, so Commit() itself must have removed the backup; the
  // destructor cannot have done it yet.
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
  // The folder held no Turkish list at Open(), so the clash can only be found when Commit() moves
  // the lists in. A check made at Open() alone would let "theirs" be overwritten.
  EXPECT_EQ(testing::ErrorOf<ImportError>([&] { writer.Commit(); }),
            testing::NativePath("share/turkish") +
                ": already exists (give --force to replace the word lists)");
  // Not half a pair: the English list that went in first is taken out again.
  EXPECT_EQ(Names("share"), std::set<std::string>{"turkish"});
  EXPECT_EQ(ReadFile("share/turkish"), "theirs\n");
}

#ifndef _WIN32
// A file system without hard links keeps the old English list as a copy.
TEST(ListPairWriterTest, TurkishListThatCannotBeMovedInPutsTheOldEnglishListBack) {
  for (const bool hard_links : {true, false}) {
    SCOPED_TRACE(hard_links ? "hard links" : "no hard links");
    const testing::TempFolder folder;
    folder.Write("share/english", "old\n");
    folder.Write("share/turkish", "eski\n");
    ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
    // Only link fails. The copy is still the system's, so the old list can be kept in that way and
    // the result must be the same in both rounds.
    if (!hard_links) calls.link = FailingWhere(calls.link, Always, EPERM);
    // The English list still goes in, as its target ends in "/english". The failure therefore
    // comes when one new list is already in place and has to be undone.
    calls.rename = FailingWhere(calls.rename, IntoTurkish, EIO);
    EXPECT_EQ(ReplaceWith(calls), "share/turkish: cannot move into place: " + SystemText(EIO));
    EXPECT_EQ(ReadFile("share/english"), "old\n");
    EXPECT_EQ(ReadFile("share/turkish"), "eski\n");
    EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
  }
}

TEST(ListPairWriterTest, TurkishListThatCannotBeMovedInTakesAFirstEnglishListAway) {
  const testing::TempFolder folder;
  folder.Write("share/turkish", "eski\n");
  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  calls.rename = FailingWhere(calls.rename, IntoTurkish, EIO);
  EXPECT_EQ(ReplaceWith(calls), "share/turkish: cannot move into place: " + SystemText(EIO));
  // There was no old English list to restore, so undoing means removing the new one.
  EXPECT_EQ(Names("share"), std::set<std::string>{"turkish"});
}

TEST(ListPairWriterTest, OldEnglishListThatCannotBeKeptIsNotReplaced) {
  const testing::TempFolder folder;
  folder.Write("share/english", "old\n");
  folder.Write("share/turkish", "eski\n");
  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  calls.link = FailingWhere(calls.link, Always, EPERM);
  calls.copy = FailingWhere(calls.copy, Always, ENOSPC);
  int renames = 0;
  // The capture copies the system's rename before the assignment replaces it, so the counter
  // passes calls on and does not call itself.
  calls.rename = [&renames, rename = calls.rename](const char* from, const char* to) {
    ++renames;
    return rename(from, to);
  };
  // Both ways of keeping the old list fail, and the message carries the copy's ENOSPC, not the
  // link's EPERM.
  EXPECT_EQ(ReplaceWith(calls),
            "share/english: cannot keep the old list to put back: " + SystemText(ENOSPC));
  // Contents alone would not show a list that was moved in and then back again; the count does.
  EXPECT_EQ(renames, 0);
  EXPECT_EQ(ReadFile("share/english"), "old\n");
  EXPECT_EQ(ReadFile("share/turkish"), "eski\n");
  EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
}

TEST(ListPairWriterTest, OldEnglishListThatCannotBePutBackIsKeptAndNamed) {
  const testing::TempFolder folder;
  folder.Write("share/english", "old\n");
  folder.Write("share/turkish", "eski\n");
  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  calls.rename = FailingWhere(calls.rename, IntoTurkish, EIO);
  // Wraps the wrapper above: moving the Turkish list in fails with EIO, and the later move of the
  // backup fails with EROFS. The different codes show which failure each part of the message
  // reports.
  calls.rename = FailingWhere(calls.rename, FromBackup, EROFS);
  const std::string error = ReplaceWith(calls);
  const std::string backup = NameStartingWith("share", ".english.old.");
  ASSERT_NE(backup, "") << "the old list is gone";
  EXPECT_EQ(ReadFile("share" / fs::path(backup)), "old\n");
  EXPECT_EQ(error, "share/turkish: cannot move into place: " + SystemText(EIO) +
                       "; the old share/english could not be put back (" + SystemText(EROFS) +
                       "): it is kept as share/" + backup);
  EXPECT_EQ(ReadFile("share/turkish"), "eski\n");
}

TEST(ListPairWriterTest, NewEnglishListThatCannotBeTakenAwayIsNamed) {
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace ? "--force" : "without --force");
    const testing::TempFolder folder;
    fs::create_directory("share");
    ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
    // Link and rename both fail for the Turkish list, so the expected message is the same
    // whichever of them a mode uses to put it in place.
    calls.link = FailingWhere(calls.link, IntoTurkish, EIO);
    calls.rename = FailingWhere(calls.rename, IntoTurkish, EIO);
    // Fails for every path, so temporary files may stay behind too; the test therefore checks the
    // message and not the folder.
    calls.unlink = [](const char*) {
      errno = EROFS;
      return -1;
    };
    EXPECT_EQ(ReplaceWith(calls, replace),
              "share/turkish: cannot move into place: " + SystemText(EIO) +
                  "; the new share/english could not be taken away again (" + SystemText(EROFS) +
                  ")");
  }
}

TEST(ListPairWriterTest, ModeThatCannotBeSetIsAnError) {
  const testing::TempFolder folder;
  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  calls.fchmod = [](int, mode_t) {
    errno = EPERM;
    return -1;
  };
  {
    ListPairWriter writer("share", true, calls);
    EXPECT_EQ(testing::ErrorOf<ImportError>([&] { writer.Open(); }),
              "share/english: cannot set its permissions: " + SystemText(EPERM));
  }
  // The constructor had finished before Open() threw, so the destructor has run by now, and the
  // folder made for the lists must be gone.
  EXPECT_FALSE(fs::exists("share"));
}
#endif

TEST(ListPairWriterTest, FolderThatCannotBeMade) {
  const testing::TempFolder folder;
  // A regular file cannot hold a folder, so making file/share fails on every platform.
  folder.Write("file", "x");
  ListPairWriter writer("file/share", true);
  EXPECT_THROW(writer.Open(), ImportError);
}

}  // namespace
}  // namespace vorbix
