// What `cmake --install` puts under a prefix. The test fixture installs into
// a fresh folder before these run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/resources/byte_reader.h"
#include "tests/resources/desktop_entry.h"
#include "tests/resources/png_file.h"
#include "tests/tools/child_process.h"

namespace vorbix::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kPrefix = VORBIX_INSTALL_PREFIX;
const fs::path kDataDir = kPrefix / VORBIX_INSTALL_DATADIR;
const fs::path kBinDir = kPrefix / VORBIX_INSTALL_BINDIR;

std::map<std::string, std::string> InstalledDesktopEntry() {
  Bytes entry = ReadFileBytes(kDataDir / "applications" / "vorbix.desktop");
  return ParseDesktopEntry(std::string(entry.begin(), entry.end()));
}

TEST(InstalledFiles, DesktopEntryStartsTheDictionaryBesideTheInstalledWordLists) {
  std::map<std::string, std::string> keys = InstalledDesktopEntry();
  // The prefix given at install time counts, not the one configured.
  EXPECT_EQ(fs::path(keys["Path"]), kDataDir / "vorbix");
  EXPECT_EQ(keys["Exec"], "vorbix");
  EXPECT_EQ(keys["Icon"], "vorbix");
  // The build's own lists: FreeDict's when it was imported, else the sample.
  for (const char* list : {"english", "turkish"}) {
    EXPECT_EQ(ReadFileBytes(fs::path(keys["Path"]) / "share" / list),
              ReadFileBytes(fs::path(VORBIX_LISTS_DIR) / "share" / list))
        << list;
  }
}

TEST(InstalledFiles, ProgramsAreInstalledAndRunnable) {
  for (const char* program : {"vorbix", "vorbix-lookup", "vorbix-import"}) {
    fs::path path = kBinDir / program;
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    EXPECT_EQ(access(path.c_str(), X_OK), 0) << path;
  }
}

// As a user at a terminal in the folder the desktop entry names: the
// installed lists answer the installed lookup.
TEST(InstalledFiles, InstalledLookupAnswersFromTheInstalledLists) {
  test::ChildOptions options;
  options.cwd = InstalledDesktopEntry()["Path"];
  test::ChildProcess lookup((kBinDir / "vorbix-lookup").string(), {"apple"}, options);
  test::ProcessResult result = lookup.Finish();
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_GT(result.out.size(), 1u) << result.out;
  EXPECT_EQ(result.err, "");
}

TEST(InstalledFiles, HicolorThemeHasTheIconAtEverySize) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    std::string folder = std::to_string(size) + "x" + std::to_string(size);
    fs::path path = kDataDir / "icons" / "hicolor" / folder / "apps" / "vorbix.png";
    SCOPED_TRACE(path.string());
    PngHeader header = ParsePngHeader(ParsePngChunks(ReadFileBytes(path)).front());
    EXPECT_EQ(header.width, static_cast<unsigned>(size));
    EXPECT_EQ(header.height, static_cast<unsigned>(size));
  }
}

}  // namespace
}  // namespace vorbix::testing
