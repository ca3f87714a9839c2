#ifndef VORBIX_TESTS_RESOURCES_DESKTOP_ENTRY_H_
#define VORBIX_TESTS_RESOURCES_DESKTOP_ENTRY_H_

#include <map>
#include <string>
#include <string_view>

namespace vorbix::testing {

// The keys of the [Desktop Entry] group of a .desktop file. Throws
// std::runtime_error, naming the line, when the file does not open with that
// group, a line is neither a comment, a group header nor key=value, or a key
// repeats.
std::map<std::string, std::string> ParseDesktopEntry(std::string_view text);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_RESOURCES_DESKTOP_ENTRY_H_
