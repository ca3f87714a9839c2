#ifndef VORBIX_TOOLS_IMPORT_FILES_TEXT_LINES_H_
#define VORBIX_TOOLS_IMPORT_FILES_TEXT_LINES_H_

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vorbix {

// Calls `each(line, number)` for every line of the data file `bytes`, lines
// ended by LF or CR LF (the last one perhaps by the end of the bytes),
// numbered from 1 for error messages.
template <typename Each>
void ForEachTextLine(std::string_view bytes, Each each) {
  std::size_t number = 0;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    each(line, ++number);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
}

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_FILES_TEXT_LINES_H_
