// The installed programs started from any folder, as a user at a terminal
// starts them: from a folder without word lists they take the lists
// installed with them, and a folder with lists of its own keeps them. The
// test fixture installs into a fresh prefix before these run.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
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

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Whether the process `pid` holds the lock of the file at `path` (the lock
// that a word list's reader takes), as /proc/locks lists it. Read, not
// taken: taking it, even for a moment, would refuse the list to the window.
bool HoldsLock(pid_t pid, const fs::path& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return false;
  std::istringstream locks(ReadAll("/proc/locks"));
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, owner, file;
    fields >> number >> kind >> mode >> access >> owner >> file;
    if (kind != "FLOCK" || owner != std::to_string(pid)) continue;
    if (file.substr(file.rfind(':') + 1) == std::to_string(info.st_ino)) return true;
  }
  return false;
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
                            (empty.Path() / "none").string() + "\n");
  EXPECT_EQ(result.exit_code, 2);
}

// The window started from a terminal: from a folder without lists it runs
// in the installed lists' folder and holds them, and vorbix-lookup, meeting
// them held, says who holds them; from a folder with lists it keeps them.
TEST(InstalledFromAnyFolder, WindowStartsWithTheInstalledListsWhereThereAreNone) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TempFolder empty;
  WriteLists(empty.Path() / "own", "apple\n", "elma\n");
  const struct {
    const char* name;
    fs::path start_in;
    fs::path runs_in;
  } cases[] = {
      {"a folder without lists", empty.Path(), kListsDir},
      {"a folder with its own lists", empty.Path() / "own", empty.Path() / "own"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::ChildProcess window((kBinDir / "vorbix").string(), {}, {.cwd = c.start_in});
    const pid_t pid = window.Pid();
    const bool holds = Until([&] {
      return HoldsLock(pid, c.runs_in / "share" / "english") &&
             HoldsLock(pid, c.runs_in / "share" / "turkish");
    });
    EXPECT_TRUE(holds) << "the window does not hold the lists of " << c.runs_in;
    const std::string proc = "/proc/" + std::to_string(pid);
    EXPECT_EQ(fs::read_symlink(proc + "/cwd"), c.runs_in);
    // The launcher hands over to the program itself, which keeps its name.
    EXPECT_EQ(fs::read_symlink(proc + "/exe"), kProgram);
    if (holds && c.runs_in == kListsDir) {
      const test::ProcessResult lookup =
          test::RunProcess((kBinDir / "vorbix-lookup").string(), {"books"}, {.cwd = c.start_in});
      EXPECT_EQ(lookup.err, "vorbix-lookup: " + (kListsDir / "share" / "english").string() +
                                ": Access denied: the list is open in another program (a Vorbix "
                                "window or an import); close it or use -C with other lists\n");
      EXPECT_EQ(lookup.exit_code, 2);
    }
    ::kill(pid, SIGTERM);
    const test::ProcessResult ended = window.Finish();
    // Which list the window could not open, if one, and why.
    EXPECT_EQ(ended.err.find("share/english: "), std::string::npos) << ended.err;
    EXPECT_EQ(ended.err.find("share/turkish: "), std::string::npos) << ended.err;
  }
}

}  // namespace
}  // namespace vorbix::testing
