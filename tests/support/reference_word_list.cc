/*
 * Splits word-list bytes into lines and looks a text up by walking the English lines from the top.
 * The two lists are tied together by line index alone, so both go through the same splitter: an
 * empty line still counts and keeps later indexes in step.
 */
#include "tests/support/reference_word_list.h"

#include <cstddef>

namespace vorbix::testing {
namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';
constexpr char kEndOfData = '\x1a';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool EndsLine(char c) { return c == kLf || c == kCr || c == kEndOfData; }

}  // namespace

std::vector<std::string> ReferenceLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t i = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (i < bytes.size() && bytes[i] != kEndOfData) {
    std::string line;
    while (i < bytes.size() && !EndsLine(bytes[i])) {
      line.push_back(bytes[i]);
      ++i;
    }
    lines.push_back(line);
    // Byte 26 is left where it stands: the loop ends on it.
    if (i < bytes.size() && bytes[i] == kLf) {
      ++i;
    } else if (i < bytes.size() && bytes[i] == kCr) {
      ++i;
      // CR LF is taken as one end: "a\r\nb" gives "a" and "b", while "a\n\rb" gives "a", "" and
      // "b".
      if (i < bytes.size() && bytes[i] == kLf) ++i;
    }
  }
  return lines;
}

std::optional<std::string> ReferenceLookUp(std::string_view english_bytes,
                                           std::string_view turkish_bytes, std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (EndsLine(c)) return std::nullopt;
  }
  const std::vector<std::string> english = ReferenceLines(english_bytes);
  for (std::size_t index = 0; index < english.size(); ++index) {
    // The first line in file order that begins with the text wins: with "apple pie" above "apple",
    // the text "apple" gives index 0.
    if (!std::string_view(english[index]).starts_with(text)) continue;
    const std::vector<std::string> turkish = ReferenceLines(turkish_bytes);
    return index < turkish.size() ? turkish[index] : std::string();
  }
  return std::nullopt;
}

}  // namespace vorbix::testing
