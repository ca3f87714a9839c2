#ifndef VORBIX_TOOLS_IMPORT_FILES_IMPORT_ERROR_H_
#define VORBIX_TOOLS_IMPORT_FILES_IMPORT_ERROR_H_

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorbix {

// Every failure of the import: the message names the file (and the line of
// the index, where there is one), as in "words.index:12: bad offset".
class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "FILE: WHAT", or "FILE:LINE: WHAT" when `line` is not 0.
std::string ErrorAt(std::string_view file, std::size_t line, std::string_view what);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_FILES_IMPORT_ERROR_H_
