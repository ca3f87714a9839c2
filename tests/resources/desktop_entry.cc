/*
 * Parses desktop entry text line by line into a map of the keys of its [Desktop Entry] group.
 * `group` holds the name from the latest header and decides whether a key is stored; lines of
 * other groups are checked for their form and then dropped. A bad line throws with its number and
 * its text.
 */
#include "tests/resources/desktop_entry.h"

#include <stdexcept>

namespace vorbix::testing {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::map<std::string, std::string> ParseDesktopEntry(std::string_view text) {
  std::map<std::string, std::string> keys;
  std::string group;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. `end` is npos then, and end + 1 would wrap to 0, remove
    // nothing and loop forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error("line " + std::to_string(number) + " \"" + std::string(line) +
                               "\": " + why);
    };
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') fail("unclosed group header");
      if (group.empty() && line != "[Desktop Entry]")
        fail("the first group is not [Desktop Entry]");
      group = line.substr(1, line.size() - 2);
      continue;
    }
    if (group.empty()) fail("a key before the [Desktop Entry] group");
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) fail("not key=value");
    // Comes after the form checks, so a malformed line in a later group still fails.
    if (group != "Desktop Entry") continue;
    // Blanks around the equals sign do not count.
    std::string_view key = Trim(line.substr(0, equals));
    std::string_view value = Trim(line.substr(equals + 1));
    if (!keys.emplace(std::string(key), std::string(value)).second) fail("repeated key");
  }
  if (keys.empty()) throw std::runtime_error("no [Desktop Entry] group");
  return keys;
}

}  // namespace vorbix::testing
