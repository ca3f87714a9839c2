/*
 * Compares, cleans and takes apart headwords, both as the index writes them and as an entry's
 * first line prints them. RestatesHeadword() cuts the pronunciation off the line and compares what
 * is left by Key(), which passes over blanks and ASCII punctuation. WithoutPronunciation() and
 * PronunciationOf() split a line at the same place, given by PronunciationStart().
 */
#include "tools/import/dictd/headword.h"

#include "dictionary/list_format.h"

namespace vorbix {
namespace {

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What two spellings of one headword share: ASCII letters (in lower case) and
// digits, and every byte of other scripts.
std::string Key(std::string_view text) {
  std::string key;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      key += c;
    } else if (IsAsciiAlnum(byte)) {
      key += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
    }
  }
  return key;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::size_t PronunciationStart(std::string_view line) {
  // Word-class labels after the pronunciation ("be /biː/ <v>") belong to it.
  std::string_view rest = line;
  while (rest.ends_with('>')) {
    const std::size_t open = rest.rfind('<');
    if (open == std::string_view::npos) break;
    // `rest` must stay a beginning of `line`, since the result is used as a position in `line`.
    // Trimming here keeps that true only because callers have already removed leading blanks.
    rest = TrimBlanks(rest.substr(0, open));
  }
  if (rest.size() < 2) return std::string_view::npos;
  const char close = rest.back();
  const char open = close == '/' ? '/' : close == ']' ? '[' : '\0';
  if (open == '\0') return std::string_view::npos;
  // Searching from size() - 2 passes over the closing mark, which for "/" is the same byte as the
  // opening one.
  return rest.rfind(open, rest.size() - 2);
}

std::string_view WithoutPronunciation(std::string_view line) {
  line = TrimBlanks(line);
  const std::size_t start = PronunciationStart(line);
  return start == std::string_view::npos ? line : line.substr(0, start);
}

std::string_view PronunciationOf(std::string_view line) {
  line = TrimBlanks(line);
  const std::size_t start = PronunciationStart(line);
  return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

std::string CleanHeadword(std::string_view raw) {
  while (raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
  std::string headword(raw);
  for (char& c : headword) {
    if (kNotInALine.find(c) != std::string_view::npos) c = ' ';
  }
  return headword;
}

bool IsMetadataHeadword(std::string_view headword) {
  return headword.starts_with("00database") || headword.starts_with("00-database-");
}

bool IsUtf8Marker(std::string_view headword) {
  return headword == "00databaseutf8" || headword == "00-database-utf8";
}

bool RestatesHeadword(std::string_view line, std::string_view headword) {
  // Text without letters, digits or other scripts has an empty key, so a line "$" restates an
  // empty headword.
  return Key(WithoutPronunciation(line)) == Key(headword);
}

}  // namespace vorbix
