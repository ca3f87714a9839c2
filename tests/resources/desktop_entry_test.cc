// The desktop entry as configured for this build.

#include "tests/resources/desktop_entry.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "tests/resources/byte_reader.h"

namespace vorbix::testing {
namespace {

std::string ReadText(const char* path) {
  Bytes bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(DesktopEntry, StartsTheDictionaryInTheFolderOfItsWordLists) {
  std::map<std::string, std::string> keys = ParseDesktopEntry(ReadText(VORBIX_DESKTOP_FILE));
  const std::map<std::string, std::string> expected = {
      {"Type", "Application"},
      {"Name", "Vorbix Dictionary"},
      {"Exec", "vorbix"},
      {"Icon", "vorbix"},
      {"Terminal", "false"},
      {"Categories", "Office;Dictionary;"},
      // The program reads share/english and share/turkish from the folder
      // that it starts in.
      {"Path", VORBIX_EXPECTED_DATA_DIR},
  };
  for (const auto& [key, value] : expected) {
    ASSERT_TRUE(keys.contains(key)) << key;
    EXPECT_EQ(keys[key], value) << key;
  }
  ASSERT_TRUE(keys.contains("Comment"));
  EXPECT_FALSE(keys["Comment"].empty());
  for (const auto& [key, value] : keys) {
    EXPECT_EQ(value.find('@'), std::string::npos) << key << " holds an unconfigured value";
  }
}

// Most people who use an English-Turkish dictionary read Turkish: every
// text that a menu shows or searches has a Turkish version of its own.
TEST(DesktopEntry, EveryShownTextHasATurkishVersion) {
  std::map<std::string, std::string> keys = ParseDesktopEntry(ReadText(VORBIX_DESKTOP_FILE));
  for (const std::string key : {"Name", "GenericName", "Comment", "Keywords"}) {
    ASSERT_TRUE(keys.contains(key)) << key;
    const std::string turkish = key + "[tr]";
    ASSERT_TRUE(keys.contains(turkish)) << turkish;
    EXPECT_FALSE(keys[turkish].empty()) << turkish;
    EXPECT_NE(keys[turkish], keys[key]) << turkish << " is left in English";
  }
  // Keywords are a list, ended by ';' like the English one.
  EXPECT_TRUE(keys["Keywords[tr]"].ends_with(';'));
}

TEST(DesktopEntryReader, RejectsWhatIsNoDesktopEntry) {
  const char* cases[] = {
      "",
      "Name=x\n",                            // a key before any group
      "[Other]\nName=x\n[Desktop Entry]\n",  // not the first group
      "[Desktop Entry]\nName=x\nName=y\n",   // a repeated key
      "[Desktop Entry]\nName\n",             // no value
      "[Desktop Entry\nName=x\n",            // an unclosed header
  };
  for (const char* text : cases) {
    EXPECT_THROW(ParseDesktopEntry(text), std::runtime_error) << text;
  }
}

TEST(DesktopEntryReader, KeepsOnlyTheDesktopEntryGroup) {
  std::map<std::string, std::string> keys = ParseDesktopEntry(
      "# a comment\n[Desktop Entry]\nName = Vorbix\n\n[Desktop Action New]\nName=Other\n");
  EXPECT_EQ(keys, (std::map<std::string, std::string>{{"Name", "Vorbix"}}));
}

}  // namespace
}  // namespace vorbix::testing
