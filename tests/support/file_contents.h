#ifndef VORBIX_TESTS_SUPPORT_FILE_CONTENTS_H_
#define VORBIX_TESTS_SUPPORT_FILE_CONTENTS_H_

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix::testing {

// The bytes of the file at `path`; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The names in `folder`, to show what was (or was not) left behind.
std::set<std::string> Names(const std::filesystem::path& folder);

// The lines of a word list, each without its LF.
std::vector<std::string> ListLines(std::string_view list);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_FILE_CONTENTS_H_
