#ifndef VORBIX_TESTS_TOOLS_IMPORT_CRASHING_IMPORT_H_
#define VORBIX_TESTS_TOOLS_IMPORT_CRASHING_IMPORT_H_

#include <string_view>

namespace vorbix::test {

// What crashing_import says on standard error before it ends itself, and,
// on Windows, the status it ends with (on POSIX systems SIGKILL ends it).
inline constexpr std::string_view kCrashedAt = "crashed at step ";
inline constexpr unsigned kCrashedStatus = 86;

}  // namespace vorbix::test

#endif  // VORBIX_TESTS_TOOLS_IMPORT_CRASHING_IMPORT_H_
