#ifndef VORBIX_TESTS_SUPPORT_PROJECT_VERSION_H_
#define VORBIX_TESTS_SUPPORT_PROJECT_VERSION_H_

#include <string>
#include <string_view>

namespace vorbix::testing {

// The version in the project() line of the project's CMakeLists.txt, as its
// developers write it (e.g. "0.1.0"), read by the test itself: the version
// that a user is to see. Empty when there is none.
std::string VersionInCMakeLists();

// Whether `version` is three numbers joined by dots ("0.1.0").
bool IsReleaseNumber(std::string_view version);

// `version` in the four numbers Windows writes ("0.1.0" gives "0.1.0.0").
std::string InFourNumbers(std::string version);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_PROJECT_VERSION_H_
