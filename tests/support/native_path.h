#ifndef VORBIX_TESTS_SUPPORT_NATIVE_PATH_H_
#define VORBIX_TESTS_SUPPORT_NATIVE_PATH_H_

#include <algorithm>
#include <string>

namespace vorbix::testing {

// `text` as the programs write the paths they join themselves: the system
// puts its own separator between a folder and a name, `\` on Windows.
inline std::string NativePath(std::string text) {
#ifdef _WIN32
  std::replace(text.begin(), text.end(), '/', '\\');
#endif
  return text;
}

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_NATIVE_PATH_H_
