#ifndef VORBIX_TESTS_SUPPORT_SYSTEM_TEXT_H_
#define VORBIX_TESTS_SUPPORT_SYSTEM_TEXT_H_

#include <cstring>
#include <string>

namespace vorbix::testing {

// The C library's own text for the error number `error`, as the programs
// print it: tests take it from here instead of restating the library's words,
// which differ between C libraries and their versions.
inline std::string SystemText(int error) { return std::strerror(error); }

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_SYSTEM_TEXT_H_
