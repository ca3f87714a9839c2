#include "tools/import/files/import_error.h"

namespace vorbix {

std::string ErrorAt(std::string_view file, std::size_t line, std::string_view what) {
  std::string message(file);
  if (line != 0) {
    // Two appends: GCC 12 at -O3 warns falsely (-Wrestrict) on ":" + string.
    message += ':';
    message += std::to_string(line);
  }
  message += ": ";
  message += what;
  return message;
}

}  // namespace vorbix
