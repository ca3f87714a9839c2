#ifndef VORBIX_DICTIONARY_IO_ERROR_H_
#define VORBIX_DICTIONARY_IO_ERROR_H_

#include <stdexcept>
#include <string>

namespace vorbix {

// Raised by every failing word-list operation. The message is the short text
// of the file layer: "File not found", "Access denied", "File not open", ...
class IOError : public std::runtime_error {
 public:
  // What the text alone does not tell apart, for a program that explains a
  // failure: "Access denied" is also a folder in a list's place, or a file
  // this user may not read.
  enum class Cause {
    kOther,
    // The file is there, but another program holds it open: its lock, or on
    // Windows its open without sharing.
    kHeldByAnotherProgram,
  };

  explicit IOError(const std::string& text, Cause cause = Cause::kOther)
      : std::runtime_error(text), cause_(cause) {}
  explicit IOError(const char* text, Cause cause = Cause::kOther)
      : std::runtime_error(text), cause_(cause) {}

  Cause cause() const { return cause_; }

 private:
  Cause cause_;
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
