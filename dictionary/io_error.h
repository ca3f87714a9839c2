#ifndef VORBIX_DICTIONARY_IO_ERROR_H_
#define VORBIX_DICTIONARY_IO_ERROR_H_

#include <stdexcept>

namespace vorbix {

// Raised by every failing word-list operation. The message is the short text
// of the file layer: "File not found", "Access denied", "File not open", ...
class IOError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_IO_ERROR_H_
