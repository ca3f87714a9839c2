#ifndef VORBIX_DICTIONARY_NATIVE_PATH_H_
#define VORBIX_DICTIONARY_NATIVE_PATH_H_

#include <algorithm>
#include <string>
#include <string_view>

namespace vorbix {

// `path` with each separator, / or \, written as this platform's own: the
// lists' paths may come with either (a folder typed on Windows, -C with /).
inline std::string NativePath(std::string_view path) {
  std::string native(path);
#if defined(_WIN32)
  std::replace(native.begin(), native.end(), '/', '\\');
#else
  std::replace(native.begin(), native.end(), '\\', '/');
#endif
  return native;
}

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_NATIVE_PATH_H_
