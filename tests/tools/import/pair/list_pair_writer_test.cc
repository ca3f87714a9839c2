#include "tools/import/pair/list_pair_writer.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_text.h"
#else
#include <sys/stat.h>
#endif

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/import_marker.h"
#include "dictionary/io_error.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/file_contents.h"
#include "tests/support/io_error_of.h"
#include "tests/support/native_path.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using testing::Names;
using testing::ReadFile;
using testing::SystemText;
// Two pairs that tell every mix apart by what "apple" finds: the old pair
// gives "eski", the new one "elma"; the new English list with the old
// Turkish one gives "" and the old English list with the new Turkish one
// gives "muz".
constexpr std::string_view kOldEnglish = "apple\n";
constexpr std::string_view kOldTurkish = "eski\n";
constexpr std::string_view kOldPair = "eski";
constexpr std::string_view kNewPair = "elma";

void WriteOldPair(const testing::TempFolder& folder) {
  folder.Write("share/english", std::string(kOldEnglish));
  folder.Write("share/turkish", std::string(kOldTurkish));
}

void AddNewPair(ListPairWriter& writer) {
  writer.Add("banana", "muz");
  writer.Add("apple", "elma");
}

// What a reader finds for "apple" in share/ now: the Turkish line, or the
// error of its lookup.
std::string LookUpApple() {
  WordList english;
  WordList turkish;
  english.Bind("share/english");
  turkish.Bind("share/turkish");
  try {
    return LookUp(english, turkish, "apple").value_or("(no match)");
  } catch (const IOError& error) {
    return std::string("error: ") + error.what();
  }
}

// Fails the test unless what a reader finds is one whole pair or an error.
void ExpectNoMixedPair(std::string_view where) {
  const std::string found = LookUpApple();
  EXPECT_TRUE(found == kOldPair || found == kNewPair || found.starts_with("error: "))
      << where << ": a reader found \"" << found << "\"";
}

std::string_view StepName(ListPairWriter::Step step) {
  switch (step) {
    case ListPairWriter::Step::kLocked:
      return "locked";
    case ListPairWriter::Step::kOldListsKept:
      return "old lists kept";
    case ListPairWriter::Step::kEnglishInPlace:
      return "English in place";
    case ListPairWriter::Step::kTurkishInPlace:
      return "Turkish in place";
  }
  return "?";
}

// Stands for the process dying at a step: no handler of the writer's own
// catches it.
struct Crash {};

// The system's own error numbers for the failures the tests make, and the
// texts the writer gives for them.
#ifdef _WIN32
using SystemError = DWORD;
constexpr SystemError kIoError = ERROR_IO_DEVICE;
constexpr SystemError kReadOnly = ERROR_WRITE_PROTECT;
constexpr SystemError kNoLinks = ERROR_INVALID_FUNCTION;
constexpr SystemError kDiskFull = ERROR_DISK_FULL;
void SetSystemError(SystemError error) { ::SetLastError(error); }
std::string Reason(SystemError error) { return vorbix::SystemText(error); }
#else
using SystemError = int;
constexpr SystemError kIoError = EIO;
constexpr SystemError kReadOnly = EROFS;
constexpr SystemError kNoLinks = EPERM;
constexpr SystemError kDiskFull = ENOSPC;
void SetSystemError(SystemError error) { errno = error; }
std::string Reason(SystemError error) { return SystemText(error); }
#endif

using PathCall = ListPairWriter::FileCalls::PathCall;
using Where = std::function<bool(const fs::path& from, const fs::path& to)>;

// `call`, except where `fails` says so: then a failure with `error`.
PathCall FailingWhere(PathCall call, Where fails, SystemError error) {
  return [call = std::move(call), fails = std::move(fails), error](const fs::path& from,
                                                                   const fs::path& to) {
    if (fails(from, to)) {
      SetSystemError(error);
      return false;
    }
    return call(from, to);
  };
}

bool Always(const fs::path&, const fs::path&) { return true; }
bool IntoTurkish(const fs::path&, const fs::path& to) { return to.filename() == "turkish"; }
bool FromBackup(const fs::path& from, const fs::path&) {
  return from.filename().string().starts_with(".english.old.");
}

// Writes the new pair over share/ with `calls` and returns the error of its
// Commit(), or "" when there is none. `hook` runs between the steps.
std::string ReplaceWith(const ListPairWriter::FileCalls& calls, bool replace = true,
                        ListPairWriter::StepHook hook = {}) {
  ListPairWriter writer("share", replace, calls);
  writer.OnStep(std::move(hook));
  writer.Open();
  AddNewPair(writer);
  return testing::ErrorOf<ImportError>([&] { writer.Commit(); });
}

// The name of the one file in `folder` that begins with `prefix`.
std::string NameStartingWith(const fs::path& folder, std::string_view prefix) {
  for (const std::string& name : Names(folder)) {
    if (name.starts_with(prefix)) return name;
  }
  return "";
}

// "share/NAME" as the writer names it.
std::string InShare(std::string_view name) {
  return testing::NativePath("share/" + std::string(name));
}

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
  EXPECT_EQ(testing::ErrorOf<ImportError>([&] { writer.Commit(); }),
            testing::NativePath("share/turkish") +
                ": already exists (give --force to replace the word lists)");
  // Not half a pair: the English list that went in first is taken out again.
  EXPECT_EQ(Names("share"), std::set<std::string>{"turkish"});
  EXPECT_EQ(ReadFile("share/turkish"), "theirs\n");
}

// A file system without hard links keeps the old English list as a copy.
TEST(ListPairWriterTest, TurkishListThatCannotBeMovedInPutsTheOldEnglishListBack) {
  for (const bool hard_links : {true, false}) {
    SCOPED_TRACE(hard_links ? "hard links" : "no hard links");
    const testing::TempFolder folder;
    folder.Write("share/english", "old\n");
    folder.Write("share/turkish", "eski\n");
    ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
    if (!hard_links) calls.link = FailingWhere(calls.link, Always, kNoLinks);
    calls.rename = FailingWhere(calls.rename, IntoTurkish, kIoError);
    EXPECT_EQ(ReplaceWith(calls),
              InShare("turkish") + ": cannot move into place: " + Reason(kIoError));
    EXPECT_EQ(ReadFile("share/english"), "old\n");
    EXPECT_EQ(ReadFile("share/turkish"), "eski\n");
    EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
  }
}

TEST(ListPairWriterTest, TurkishListThatCannotBeMovedInTakesAFirstEnglishListAway) {
  const testing::TempFolder folder;
  folder.Write("share/turkish", "eski\n");
  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  calls.rename = FailingWhere(calls.rename, IntoTurkish, kIoError);
  EXPECT_EQ(ReplaceWith(calls),
            InShare("turkish") + ": cannot move into place: " + Reason(kIoError));
  EXPECT_EQ(Names("share"), std::set<std::string>{"turkish"});
}

// Either old list that cannot be kept stops the import before any rename,
// and a backup already made goes again.
TEST(ListPairWriterTest, OldListThatCannotBeKeptIsNotReplaced) {
  for (const char* list : {"english", "turkish"}) {
    SCOPED_TRACE(list);
    const testing::TempFolder folder;
    WriteOldPair(folder);
    const auto of_list = [list](const fs::path& from, const fs::path&) {
      return from.filename() == list;
    };
    ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
    calls.link = FailingWhere(calls.link, of_list, kNoLinks);
    calls.copy = FailingWhere(calls.copy, of_list, kDiskFull);
    int renames = 0;
    calls.rename = [&renames, rename = calls.rename](const fs::path& from, const fs::path& to) {
      ++renames;
      return rename(from, to);
    };
    EXPECT_EQ(ReplaceWith(calls),
              InShare(list) + ": cannot keep the old list to put back: " + Reason(kDiskFull));
    EXPECT_EQ(renames, 0);
    EXPECT_EQ(LookUpApple(), kOldPair);
    EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
  }
}

// Neither the Turkish list can go in nor the old English list back: the new
// English list is out again, so that readers find no list rather than a
// mixed pair, and the next import puts the old pair back.
TEST(ListPairWriterTest, OldEnglishListThatCannotBePutBackIsNamedAndPutBackNextTime) {
  const testing::TempFolder folder;
  WriteOldPair(folder);
  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  calls.rename = FailingWhere(calls.rename, IntoTurkish, kIoError);
  calls.move = FailingWhere(calls.move, FromBackup, kReadOnly);
  const std::string error = ReplaceWith(calls);
  const std::string backup = NameStartingWith("share", ".english.old.");
  ASSERT_NE(backup, "") << "the old list is gone";
  EXPECT_EQ(ReadFile("share" / fs::path(backup)), kOldEnglish);
  EXPECT_EQ(error, InShare("turkish") + ": cannot move into place: " + Reason(kIoError) +
                       "; the old " + InShare("english") + " could not be put back (" +
                       Reason(kReadOnly) + "): it is kept as " + InShare(backup) +
                       "; import again to put it back");
  EXPECT_EQ(LookUpApple(), "error: File not found");

  std::vector<std::string> told;
  ListPairWriter next("share", false);
  next.OnNotice([&told](const std::string& text) { told.push_back(text); });
  EXPECT_EQ(testing::ErrorOf<ImportError>([&] { next.CheckTargets(); }),
            InShare("english") + ": already exists (give --force to replace the word lists)");
  EXPECT_EQ(LookUpApple(), kOldPair);
  EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(
      told.front(),
      InShare("english") + ": the old list put back, as the import that broke off had it before");
}

// A file that another program made at the backup's name between the look
// and the link is not the writer's to remove.
TEST(ListPairWriterTest, FileThatTakesTheBackupNameIsLeftAlone) {
  const testing::TempFolder folder;
  WriteOldPair(folder);
  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  calls.link = [link = calls.link](const fs::path& from, const fs::path& to) {
    if (FromBackup(to, {})) std::ofstream(to) << "theirs";
    return link(from, to);
  };
  const std::string error = ReplaceWith(calls);
  const std::string theirs = NameStartingWith("share", ".english.old.");
  ASSERT_NE(theirs, "");
  EXPECT_EQ(error, InShare("english") + ": cannot keep the old list to put back: " +
                       InShare(theirs) + " exists already");
  EXPECT_EQ(ReadFile("share" / fs::path(theirs)), "theirs");
  EXPECT_EQ(LookUpApple(), kOldPair);
}

// The marker stays then: readers refuse the mixed pair, and the next import
// finishes the work.
TEST(ListPairWriterTest, NewEnglishListThatCannotBeTakenOutIsNamed) {
  const std::string refused = std::string("error: ") + kImportBrokeOffText;
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace ? "--force" : "without --force");
    const testing::TempFolder folder;
    if (replace) {
      WriteOldPair(folder);
    } else {
      fs::create_directory("share");
    }
    ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
    calls.move = FailingWhere(calls.move, IntoTurkish, kIoError);
    calls.rename = FailingWhere(calls.rename, IntoTurkish, kIoError);
    calls.move = FailingWhere(
        calls.move,
        [](const fs::path& from, const fs::path&) { return from.filename() == "english"; },
        kReadOnly);
    const std::string error = ReplaceWith(calls, replace);
    EXPECT_EQ(error, InShare("turkish") + ": cannot move into place: " + Reason(kIoError) +
                         "; the new " + InShare("english") + " could not be taken out again (" +
                         Reason(kReadOnly) + "): import again to finish");
    // Without an old Turkish list there is nothing to pair the new English one with.
    EXPECT_EQ(LookUpApple(), replace ? refused : "error: File not found");
    ListPairWriter next("share", true);
    next.CheckTargets();
    EXPECT_EQ(LookUpApple(), kNewPair);
    EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
  }
}

// A lookup between any two steps finds the old pair, the new pair or a
// refusal, and the lookup after the import finds the new pair; so too when
// the Turkish list fails to go in and the old English list goes back.
TEST(ListPairWriterTest, ReaderBetweenTheStepsNeverFindsAMixedPair) {
  struct Case {
    std::string_view name;
    bool force;
    bool turkish_fails;
    std::string_view pair_after;
  };
  for (const Case& c : {Case{"--force", true, false, kNewPair},
                        Case{"--force, Turkish list fails", true, true, kOldPair},
                        Case{"first import", false, false, kNewPair}}) {
    SCOPED_TRACE(c.name);
    const testing::TempFolder folder;
    if (c.force) {
      WriteOldPair(folder);
    } else {
      fs::create_directory("share");
    }
    ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
    if (c.turkish_fails) calls.rename = FailingWhere(calls.rename, IntoTurkish, EIO);
    bool stepped = false;
    ReplaceWith(calls, c.force, [&](ListPairWriter::Step step) {
      stepped = true;
      ExpectNoMixedPair(StepName(step));
    });
    EXPECT_TRUE(stepped);
    EXPECT_EQ(LookUpApple(), c.pair_after);
  }
}

#ifndef _WIN32
TEST(ListPairWriterTest, ModeThatCannotBeSetIsAnError) {
  const testing::TempFolder folder;
  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  calls.fchmod = [](int, mode_t) {
    errno = EPERM;
    return false;
  };
  {
    ListPairWriter writer("share", true, calls);
    EXPECT_EQ(testing::ErrorOf<ImportError>([&] { writer.Open(); }),
              "share/english: cannot set its permissions: " + SystemText(EPERM));
  }
  EXPECT_FALSE(fs::exists("share"));
}
#endif

// A reader that holds an old list makes the import fail before anything is
// replaced: the program keeps both lists open between two lookups, and only
// the Turkish one when its English list could not be opened.
TEST(ListPairWriterTest, ListHeldByAReaderIsNotReplaced) {
  for (const char* held : {"english", "turkish"}) {
    SCOPED_TRACE(held);
    const testing::TempFolder folder;
    WriteOldPair(folder);
    WordList reader;
    reader.Bind("share/" + std::string(held));
    reader.Open();
    EXPECT_EQ(ReplaceWith(ListPairWriter::SystemCalls()),
              InShare(held) + ": in use by another program: close it, then import again");
    reader.Close();
    EXPECT_EQ(LookUpApple(), kOldPair);
    EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
  }
}

// An import that dies at each step in turn leaves readers a whole pair or a
// refusal, and the next import mends it into a whole pair: the old one while
// the English list is not in, else the new one. (A writer dropped while the
// renames are under way leaves its files as a crash would.)
TEST(ListPairWriterTest, ImportCutShortIsMendedByTheNext) {
  struct Case {
    ListPairWriter::Step dies_at;
    std::string_view reader_finds;
    std::string_view pair_after;
  };
  const std::string refused = std::string("error: ") + kImportBrokeOffText;
  for (const Case& c : {Case{ListPairWriter::Step::kOldListsKept, kOldPair, kOldPair},
                        Case{ListPairWriter::Step::kEnglishInPlace, refused, kNewPair},
                        Case{ListPairWriter::Step::kTurkishInPlace, kNewPair, kNewPair}}) {
    SCOPED_TRACE(StepName(c.dies_at));
    const testing::TempFolder folder;
    WriteOldPair(folder);
    {
      ListPairWriter writer("share", true);
      writer.OnStep([&](ListPairWriter::Step step) {
        if (step != c.dies_at) return;
        // A second import meanwhile leaves a running one's backups alone.
        const std::set<std::string> before = Names("share");
        ListPairWriter other("share", true);
        other.CheckTargets();
        EXPECT_EQ(Names("share"), before);
        throw Crash{};
      });
      writer.Open();
      AddNewPair(writer);
      EXPECT_THROW(writer.Commit(), Crash);
    }
    EXPECT_EQ(LookUpApple(), c.reader_finds);
    ListPairWriter next("share", true);
    next.CheckTargets();
    EXPECT_EQ(LookUpApple(), c.pair_after);
    EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
  }
}

// Without a marker the lists in place are whole: what an import left beside
// them goes, a file of the user's does not, and each removal is told.
TEST(ListPairWriterTest, LeftoversWithoutAMarkerAreRemovedAndTold) {
  const testing::TempFolder folder;
  folder.Write("share/english", "new\n");
  folder.Write("share/turkish", "yeni\n");
  folder.Write("share/.english.old.abc123", "old\n");
  folder.Write("share/.turkish.Xy12zW", "half a li");
  folder.Write("share/.english.bak", "the user's\n");
  std::vector<std::string> told;
  ListPairWriter writer("share", true);
  writer.OnNotice([&told](const std::string& text) { told.push_back(text); });
  writer.CheckTargets();
  EXPECT_EQ(Names("share"), (std::set<std::string>{".english.bak", "english", "turkish"}));
  EXPECT_EQ(std::set<std::string>(told.begin(), told.end()),
            (std::set<std::string>{
                InShare(".english.old.abc123") + ": removed, left by an import that broke off",
                InShare(".turkish.Xy12zW") + ": removed, left by an import that broke off"}));
}

// A marker cut short while it was being written came before any rename.
TEST(ListPairWriterTest, MarkerWithoutItsWholeRecordLeavesTheListsAsTheyAre) {
  const testing::TempFolder folder;
  WriteOldPair(folder);
  folder.Write("share/.english.Ab12Cd", "banana\napple\n");
  folder.Write("share/.turkish.Ef34Gh", "muz\nelma\n");
  folder.Write("share/" + std::string(kImportMarkerName), "english .english.Ab12Cd\ntur");
  EXPECT_EQ(LookUpApple(), std::string("error: ") + kImportBrokeOffText);
  ListPairWriter writer("share", true);
  writer.CheckTargets();
  EXPECT_EQ(LookUpApple(), kOldPair);
  EXPECT_EQ(Names("share"), (std::set<std::string>{"english", "turkish"}));
}

TEST(ListPairWriterTest, FolderThatCannotBeMade) {
  const testing::TempFolder folder;
  folder.Write("file", "x");
  ListPairWriter writer("file/share", true);
  EXPECT_THROW(writer.Open(), ImportError);
}

}  // namespace
}  // namespace vorbix
