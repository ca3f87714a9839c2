#ifndef VORBIX_TESTS_SUPPORT_IO_ERROR_OF_H_
#define VORBIX_TESTS_SUPPORT_IO_ERROR_OF_H_

#include <functional>
#include <string>

#include "dictionary/io_error.h"

namespace vorbix::testing {

// The text of the `Error` that `action` throws, or "" when it throws none.
// Any other exception passes through and fails the test on its own.
template <typename Error = IOError>
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_IO_ERROR_OF_H_
