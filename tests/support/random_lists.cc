/*
 * Makes random word lists and texts to look up in them, and prints such bytes readably. Each draw
 * comes from the caller's engine, so adding, dropping or moving one changes what a seed gives from
 * there on. The texts are cut from the lines that ReferenceLines() finds, so they follow its rules
 * for line ends.
 */
#include "tests/support/random_lists.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "tests/support/reference_word_list.h"

namespace vorbix::testing {

std::string Quoted(std::string_view bytes) {
  std::string quoted = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      quoted += c;
    } else {
      char escaped[8];
      // The "" closes the literal and opens another, since \x would take in hex digits that
      // follow: byte 26 and then 'a' gives \x1A""a.
      std::snprintf(escaped, sizeof escaped, "\\x%02X\"\"", byte);
      quoted += escaped;
    }
  }
  return quoted + "\"";
}

std::string RandomList(std::mt19937& random) {
  static const char* const kEnds[] = {"\n", "\r", "\r\n", "\n\r", "\r\r\n", "\n\n"};
  static const char* const kOddBytes[] = {"\xC3\xA7", "\xEF\xBB\xBF", "\t", " ", "\x0B", "\x0C"};
  std::string bytes;
  if (random() % 6 == 0) bytes += "\xEF\xBB\xBF";
  // Drawn once for the whole list: byte 26 ends the data, so three lists in four have NUL in its
  // place and are read to their end.
  const bool sub = random() % 4 == 0;
  const std::uint32_t pieces = random() % 60;
  for (std::uint32_t i = 0; i < pieces; ++i) {
    const std::uint32_t kind = random() % 100;
    if (kind < 50) {
      for (std::uint32_t n = random() % 7; n > 0; --n)
        bytes += static_cast<char>('a' + random() % 3);
    } else if (kind < 80) {
      bytes += kEnds[random() % std::size(kEnds)];
    } else if (kind < 87) {
      bytes += std::string(random() % 300, static_cast<char>('a' + random() % 2));
    } else if (kind < 97) {
      bytes += kOddBytes[random() % std::size(kOddBytes)];
    } else if (sub) {
      bytes += '\x1a';
    } else {
      bytes += std::string(1, '\0');
    }
  }
  return bytes;
}

std::vector<std::string> RandomTexts(std::mt19937& random, std::string_view english) {
  const std::vector<std::string> lines = ReferenceLines(english);
  std::vector<std::string> texts;
  for (int i = 0; i < 6; ++i) {
    if (lines.empty()) break;
    const std::string& line = lines[random() % lines.size()];
    // The length is 1 to size + 1, and substr() stops at the line's end: "abc" gives "a", "ab" or
    // "abc", the last for both 3 and 4.
    texts.push_back(line.substr(0, 1 + random() % (line.size() + 1)));
  }
  if (!lines.empty()) texts.push_back(lines.back() + "a");
  for (int i = 0; i < 3; ++i) {
    std::string text;
    for (std::uint32_t n = 1 + random() % 4; n > 0; --n)
      text += static_cast<char>('a' + random() % 3);
    texts.push_back(text);
  }
  texts.push_back("a\nb");
  texts.push_back("a\x1a");
  texts.push_back("");
  return texts;
}

}  // namespace vorbix::testing
