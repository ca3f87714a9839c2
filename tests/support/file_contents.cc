/*
 * Gives tests the content of a file and the names of a folder's entries.
 */
#include "tests/support/file_contents.h"

#include <fstream>
#include <sstream>

namespace vorbix::testing {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // Does not descend into subfolders, and throws when the folder cannot be opened.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace vorbix::testing
