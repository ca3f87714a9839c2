// What `cmake --install` puts under a prefix for the Linux desktop. The test
// fixture installs into a fresh folder before these run.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/resources/byte_reader.h"
#include "tests/resources/desktop_entry.h"
#include "tests/resources/png_file.h"

namespace vorbix::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kPrefix = VORBIX_INSTALL_PREFIX;
const fs::path kDataDir = kPrefix / VORBIX_INSTALL_DATADIR;

TEST(InstalledFiles, DesktopEntryStartsTheDictionaryBesideTheInstalledWordLists) {
  Bytes entry = ReadFileBytes(kDataDir / "applications" / "vorbix.desktop");
  std::map<std::string, std::string> keys =
      ParseDesktopEntry(std::string(entry.begin(), entry.end()));
  // The prefix given at install time counts, not the one configured.
  EXPECT_EQ(fs::path(keys["Path"]), kDataDir / "vorbix");
  EXPECT_EQ(keys["Exec"], "vorbix");
  EXPECT_EQ(keys["Icon"], "vorbix");
  for (const char* list : {"english", "turkish"}) {
    EXPECT_EQ(ReadFileBytes(fs::path(keys["Path"]) / "share" / list),
              ReadFileBytes(fs::path(VORBIX_SOURCE_DIR) / "share" / list))
        << list;
  }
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
