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

// The file layer's short texts, the same on every platform, so that a
// message means the same everywhere. Other failures carry the system's own
// text.
namespace io_text {
inline constexpr char kFileNotFound[] = "File not found";
inline constexpr char kInvalidFilename[] = "Invalid filename";
inline constexpr char kAccessDenied[] = "Access denied";
inline constexpr char kNotARegularFile[] = "Not a regular file";
inline constexpr char kFileNotOpen[] = "File not open";
}  // namespace io_text

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_IO_ERROR_H_
