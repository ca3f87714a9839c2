#ifndef VORBIX_TOOLS_COMMAND_LINE_CONSOLE_TEXT_H_
#define VORBIX_TOOLS_COMMAND_LINE_CONSOLE_TEXT_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <streambuf>
#include <string>

namespace vorbix {

// Text typed at a console, which gives it in UTF-16 pieces (as Windows'
// ReadConsoleW does), as a stream of UTF-8 bytes:
// - a surrogate pair that a read cuts in two is kept whole for the next;
//   a lone surrogate becomes U+FFFD;
// - Ctrl-Z (U+001A) at the start of a line ends the input, as at a Windows
//   console; anywhere else it is a character like any other;
// - line ends stay as typed (CR LF at a Windows console);
// - a read that fails makes the stream bad (badbit), so that its reader
//   tells a broken console from the end of the input.
class ConsoleText final : public std::streambuf {
 public:
  // Reads at most units.size() code units into `units`: how many it read,
  // 0 at the end of the input, nullopt when the read failed.
  using Read = std::function<std::optional<std::size_t>(std::span<char16_t> units)>;

  explicit ConsoleText(Read read);

 protected:
  int_type underflow() override;

 private:
  Read read_;
  std::u16string pending_;  // a high surrogate whose pair is still to come
  std::string bytes_;
  bool line_start_ = true;
  bool ended_ = false;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_COMMAND_LINE_CONSOLE_TEXT_H_
