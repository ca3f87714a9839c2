// The installed programs started from any folder, as a user at a terminal
// starts them: from a folder without word lists they take the lists
// installed with them, and a folder with lists of its own keeps them. The
// test fixture installs into a fresh prefix before these run.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/tools/child_process.h"

namespace vorbix::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kPrefix = VORBIX_INSTALL_PREFIX;
const fs::path kBinDir = kPrefix / VORBIX_INSTALL_BINDIR;
const fs::path kListsDir = kPrefix / VORBIX_INSTALL_DATADIR / "vorbix";
const fs::path kProgram = kPrefix / VORBIX_INSTALL_LIBEXECDIR / "vorbix" / "vorbix";
constexpr auto kBound = std::chrono::seconds(60);
constexpr std::string_view kHeldText =
    ": the list is open in another of your programs, or an import is replacing it; close that "
    "program, or use -C with other lists";
constexpr char kSetpriv[] = "/usr/bin/setpriv";

// Whether the process `pid` has the file at `path` open, as the window has
// its lists from start-up on.
bool HasOpen(pid_t pid, const fs::path& path) {
  std::error_code error;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    std::error_code unreadable;
    if (fs::equivalent(fs::read_symlink(fd.path(), unreadable), path, unreadable)) return true;
  }
  return false;
}

fs::path ProgramOf(pid_t pid) {
  std::error_code error;
  return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
}

// Asks `probe` until it holds, within the bound.
bool Until(const std::function<bool()>& probe) {
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  while (!probe()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

void WriteLists(const fs::path& folder, const std::string& english, const std::string& turkish) {
  fs::create_directories(folder / "share");
  std::ofstream(folder / "share" / "english", std::ios::binary) << english;
  std::ofstream(folder / "share" / "turkish", std::ios::binary) << turkish;
}

TEST(InstalledFromAnyFolder, LookupTakesTheInstalledListsWhereThereAreNone) {
  TempFolder empty;
  // What the installed lists say for "books", read where they lie.
  const test::ProcessResult expected = test::RunProcess((kBinDir / "vorbix-lookup").string(),
                                                        {"-C", kListsDir.string(), "books"}, {});
  ASSERT_EQ(expected.err, "");
  // FreeDict's lists, with their forms, unless the build fell back to the
  // sample pair.
  const bool freedict = !fs::equivalent(VORBIX_LISTS_DIR, VORBIX_SAMPLE_LISTS_DIR);
  if (freedict) {
    EXPECT_TRUE(expected.out.starts_with("book /bˈʊk/: 1. ")) << expected.out;
  }

  test::ProcessResult result =
      test::RunProcess((kBinDir / "vorbix-lookup").string(), {"books"}, {.cwd = empty.Path()});
  EXPECT_EQ(result.out, expected.out);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, expected.exit_code);

  // A folder's own lists come first, and -C names the lists to read.
  WriteLists(empty.Path() / "own", "books\n", "kendi\n");
  result = test::RunProcess((kBinDir / "vorbix-lookup").string(), {"books"},
                            {.cwd = empty.Path() / "own"});
  EXPECT_EQ(result.out, "kendi\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  fs::create_directory(empty.Path() / "none");
  result = test::RunProcess((kBinDir / "vorbix-lookup").string(), {"-C", "none", "books"},
                            {.cwd = empty.Path()});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "vorbix-lookup: share/english: Invalid filename: no folder share in " +
                            (empty.Path() / "none").string() +
                            "; run it where share/ is, or give -C DIR\n");
  EXPECT_EQ(result.exit_code, 2);
}

// The window started from a terminal: from a folder without lists it runs
// in the installed lists' folder and holds them, and vorbix-lookup, meeting
// them held, says who holds them; from a folder with lists it keeps them,
// and so it does when its English list is a link to nothing, which the
// window then finds missing rather than show other lists unasked.
TEST(InstalledFromAnyFolder, WindowStartsWithTheInstalledListsWhereThereAreNone) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TempFolder empty;
  WriteLists(empty.Path() / "own", "apple\n", "elma\n");
  fs::create_directories(empty.Path() / "dangling" / "share");
  fs::create_symlink("nowhere", empty.Path() / "dangling" / "share" / "english");
  std::ofstream(empty.Path() / "dangling" / "share" / "turkish") << "elma\n";
  fs::create_directories(empty.Path() / "no-english" / "share");
  const struct {
    const char* name;
    fs::path start_in;
    fs::path runs_in;
    bool opens_lists;
  } cases[] = {
      {"a folder without lists", empty.Path(), kListsDir, true},
      {"a folder with share/ but no English list", empty.Path() / "no-english", kListsDir, true},
      {"a folder with its own lists", empty.Path() / "own", empty.Path() / "own", true},
      {"a folder whose English list is a dangling link", empty.Path() / "dangling",
       empty.Path() / "dangling", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::ChildProcess window((kBinDir / "vorbix").string(), {}, {.cwd = c.start_in});
    const pid_t pid = window.Pid();
    // The launcher hands over to the program itself, which keeps its name.
    EXPECT_TRUE(Until([&] { return ProgramOf(pid) == kProgram; })) << ProgramOf(pid);
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd"), c.runs_in);
    const bool holds = c.opens_lists && Until([&] {
                         return HasOpen(pid, c.runs_in / "share" / "english") &&
                                HasOpen(pid, c.runs_in / "share" / "turkish");
                       });
    EXPECT_EQ(holds, c.opens_lists) << "the window does not hold the lists of " << c.runs_in;
    if (holds && c.runs_in == kListsDir) {
      const test::ProcessResult lookup =
          test::RunProcess((kBinDir / "vorbix-lookup").string(), {"books"}, {.cwd = c.start_in});
      EXPECT_EQ(lookup.err, "vorbix-lookup: " + (kListsDir / "share" / "english").string() +
                                ": Access denied" + std::string(kHeldText) + "\n");
      EXPECT_EQ(lookup.exit_code, 2);
    }
    ::kill(pid, SIGTERM);
    const test::ProcessResult ended = window.Finish();
    // Which list the window could not open, if one, and why: none, once it
    // holds both.
    if (holds) {
      EXPECT_EQ(ended.err.find("share/english: "), std::string::npos) << ended.err;
      EXPECT_EQ(ended.err.find("share/turkish: "), std::string::npos) << ended.err;
    }
  }
}

// Two users of one install, as on a shared machine: a user's window keeps
// that user's own second program from the lists, and nobody else; and a
// lock that anybody takes on the installed lists keeps nobody out.
TEST(InstalledFromAnyFolder, AWindowKeepsOutOnlyItsOwnUsersPrograms) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root, to run programs as a second user (nobody) with setpriv; CI "
                    "runs as root";
  }
  ASSERT_TRUE(fs::exists(kSetpriv));
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A copy of the install that every user reaches, as a package's is: the
  // build folder may lie where only its owner goes.
  TempFolder shared;
  for (const char* part :
       {VORBIX_INSTALL_BINDIR, VORBIX_INSTALL_LIBEXECDIR, VORBIX_INSTALL_DATADIR "/vorbix"}) {
    fs::create_directories((shared.Path() / part).parent_path());
    fs::copy(kPrefix / part, shared.Path() / part, fs::copy_options::recursive);
  }
  fs::create_directory(shared.Path() / "away");
  // Readable by all, as a package installs it, whatever this user's umask.
  const fs::perms read = fs::perms::group_read | fs::perms::others_read;
  const fs::perms enter = fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(shared.Path(), read | enter, fs::perm_options::add);
  for (const auto& entry : fs::recursive_directory_iterator(shared.Path())) {
    const bool runs = entry.is_directory() ||
                      (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    fs::permissions(entry.path(), runs ? read | enter : read, fs::perm_options::add);
  }
  const fs::path bin = shared.Path() / VORBIX_INSTALL_BINDIR;
  const fs::path english = shared.Path() / VORBIX_INSTALL_DATADIR / "vorbix" / "share" / "english";
  const fs::path turkish = english.parent_path() / "turkish";
  // Run by this user (root) or by nobody, from a folder without lists.
  auto start = [&](bool as_nobody, const std::string& program, std::vector<std::string> args) {
    if (as_nobody) {
      args.insert(args.begin(), {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                                 (bin / program).string()});
    }
    return std::make_unique<test::ChildProcess>(as_nobody ? kSetpriv : (bin / program).string(),
                                                args,
                                                test::ChildOptions{.cwd = shared.Path() / "away"});
  };
  auto look_up = [&](bool as_nobody) {
    return start(as_nobody, "vorbix-lookup", {"books"})->Finish();
  };
  const test::ProcessResult unhindered = look_up(false);
  ASSERT_EQ(unhindered.err, "");
  ASSERT_EQ(look_up(true).out, unhindered.out);

  for (const bool window_of_nobody : {false, true}) {
    SCOPED_TRACE(window_of_nobody ? "nobody's window" : "root's window");
    const auto window = start(window_of_nobody, "vorbix", {});
    const pid_t pid = window->Pid();
    ASSERT_TRUE(Until([&] { return HasOpen(pid, english) && HasOpen(pid, turkish); }));
    for (const bool lookup_of_nobody : {false, true}) {
      SCOPED_TRACE(lookup_of_nobody ? "nobody's lookup" : "root's lookup");
      const test::ProcessResult result = look_up(lookup_of_nobody);
      if (lookup_of_nobody == window_of_nobody) {
        EXPECT_EQ(result.err, "vorbix-lookup: " + english.string() + ": Access denied" +
                                  std::string(kHeldText) + "\n");
        EXPECT_EQ(result.exit_code, 2);
      } else {
        EXPECT_EQ(result.out, unhindered.out);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exit_code, unhindered.exit_code);
      }
    }
    ::kill(pid, SIGTERM);
    window->Finish();
  }

  test::ChildProcess lock(kSetpriv,
                          {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", "flock",
                           english.string(), "-c", "echo locked; exec cat"},
                          {.cwd = shared.Path() / "away"});
  ASSERT_EQ(lock.ReadLine(kBound), "locked\n");
  const test::ProcessResult result = look_up(false);
  EXPECT_EQ(result.out, unhindered.out);
  EXPECT_EQ(result.err, "");
  const auto window = start(false, "vorbix", {});
  EXPECT_TRUE(
      Until([&] { return HasOpen(window->Pid(), english) && HasOpen(window->Pid(), turkish); }));
  ::kill(window->Pid(), SIGTERM);
  window->Finish();
  lock.Finish();
}

}  // namespace
}  // namespace vorbix::testing
