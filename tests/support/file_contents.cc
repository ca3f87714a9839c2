/*
 * Reads files, folder listings and line lists whole into memory, so that tests can compare them as
 * plain values.
 */
#include "tests/support/file_contents.h"

#include <algorithm>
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
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::vector<std::string> ListLines(std::string_view list) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < list.size();) {
    // Without a further LF, find() gives npos and min() the list's size: "a\nb" yields "a" and
    // "b", and so does "a\nb\n".
    const std::size_t end = std::min(list.find('\n', at), list.size());
    lines.emplace_back(list.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

}  // namespace vorbix::testing
