#ifndef VORBIX_TESTS_SUPPORT_DEBIAN_DATA_H_
#define VORBIX_TESTS_SUPPORT_DEBIAN_DATA_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace vorbix::testing {

// Data that a test reads from the machine, missing there.
struct MissingData {
  // What is missing, as the test's skip says it.
  std::string what;
  // Whether they are a Debian package's files (on Windows under Wine reached
  // through the drive of the root folder), which the test command installs;
  // else data that only a test's own set-up puts in place.
  bool debian = true;
};

// Whether missing Debian data fail a test instead of skipping it: the test
// command installs them and sets VORBIX_REQUIRE_DEBIAN_DATA=1, so that a
// broken set-up shows there, while a plain ctest on a machine without them
// skips those tests.
inline bool DebianDataRequired() {
  const char* value = std::getenv("VORBIX_REQUIRE_DEBIAN_DATA");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace vorbix::testing

// Ends the test when `missing` (a std::optional<MissingData>) holds
// something: a failure for Debian's data where they are required
// (DebianDataRequired()), else a skip.
#define VORBIX_SKIP_IF_MISSING(missing)                                                 \
  do {                                                                                  \
    if (const std::optional<::vorbix::testing::MissingData> vorbix_missing = (missing); \
        vorbix_missing) {                                                               \
      if (vorbix_missing->debian && ::vorbix::testing::DebianDataRequired()) {          \
        GTEST_FAIL() << vorbix_missing->what << " (VORBIX_REQUIRE_DEBIAN_DATA is 1)";   \
      }                                                                                 \
      GTEST_SKIP() << vorbix_missing->what;                                             \
    }                                                                                   \
  } while (false)

#endif  // VORBIX_TESTS_SUPPORT_DEBIAN_DATA_H_
