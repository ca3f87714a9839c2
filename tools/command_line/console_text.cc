/*
 * Turns the UTF-16 pieces of a read callback into UTF-8 for a stream. Whenever the bytes run out,
 * underflow() puts the surrogate held back before the new piece, cuts the text at a Ctrl-Z that
 * ends it, converts it and points the get area at the result. Once ended_ is set, the callback is
 * not called again.
 */
#include "tools/command_line/console_text.h"

#include <array>
#include <ios>
#include <utility>

namespace vorbix {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The first byte tells the length and each later one carries six bits: U+00E9 becomes C3 A9.
void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00), out);
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(0xFFFD, out);
    } else {
      AppendUtf8(unit, out);
    }
  }
  return out;
}

}  // namespace

ConsoleText::ConsoleText(Read read) : read_(std::move(read)) {}

ConsoleText::int_type ConsoleText::underflow() {
  // A loop, because a read can yield no bytes, as when it brings just a high surrogate; that must
  // not look like the end.
  while (gptr() == egptr()) {
    if (ended_) return traits_type::eof();
    std::array<char16_t, 1024> units;
    const std::optional<std::size_t> read = read_(units);
    if (!read) {
      ended_ = true;
      // The stream that reads through this buffer turns it into badbit.
      throw std::ios_base::failure("cannot read the console");
    }
    std::u16string text = std::exchange(pending_, u"");
    text.append(units.data(), *read);
    // At the end a surrogate still held back stays in `text` and comes out as U+FFFD.
    if (*read == 0) {
      ended_ = true;
    } else if (IsHighSurrogate(text.back())) {
      pending_ = text.back();
      text.pop_back();
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool at_line_start = i == 0 ? line_start_ : text[i - 1] == u'\n';
      if (text[i] == u'\x1A' && at_line_start) {
        text.resize(i);
        ended_ = true;
        break;
      }
    }
    // An empty text leaves the flag alone, since nothing was added to the line.
    if (!text.empty()) line_start_ = text.back() == u'\n';
    // Kept in a member because the get area points into it until the next call.
    bytes_ = ToUtf8(text);
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
  }
  return traits_type::to_int_type(*gptr());
}

}  // namespace vorbix
