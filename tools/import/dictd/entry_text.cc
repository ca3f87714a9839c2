/*
 * Turns the raw, indented text of a dictd entry into a single line. FlattenEntryText() tidies each
 * line with TidyLine() and uses the raw line's indent to tell a new sense from a continuation. It
 * and EntryPronunciation() test the first line that is not blank in the same way, so the head that
 * one drops is the one the other takes the pronunciation from. JoinEntryTexts() then puts several
 * flattened entries side by side.
 */
#include "tools/import/dictd/entry_text.h"

#include <cstddef>

#include "dictionary/list_format.h"
#include "tools/import/dictd/headword.h"

namespace vorbix {
namespace {

bool IsBlankByte(char c) {
  // Where char is signed, bytes of 0x80 and more are negative; without the cast they would pass as
  // blanks and UTF-8 letters would be lost.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

std::size_t Indent(std::string_view line) {
  std::size_t indent = 0;
  while (indent < line.size() && IsBlankByte(line[indent])) ++indent;
  return indent;
}

// "1. ", "12) " and the like at the start of a tidied line.
bool StartsWithSenseNumber(std::string_view line) {
  std::size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  if (digits == 0 || digits > 3 || digits == line.size()) return false;
  if (line[digits] != '.' && line[digits] != ')') return false;
  // The blank after the mark keeps "2.5" from counting as a sense number.
  return digits + 1 == line.size() || line[digits + 1] == ' ';
}

bool EndsSentence(char c) { return c == '.' || c == ';' || c == ':' || c == '!' || c == '?'; }

}  // namespace

std::string FlattenEntryText(std::string_view text, std::string_view headword) {
  std::string flat;
  bool first_line = true;
  bool after_blank_line = false;
  std::size_t piece_indent = 0;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    const std::string_view raw = text.substr(0, lf);
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);

    const std::string line = TidyLine(raw);
    if (line.empty()) {
      after_blank_line = true;
      continue;
    }
    if (first_line) {
      first_line = false;
      if (RestatesHeadword(line, headword)) continue;
    }
    const std::size_t indent = Indent(raw);
    const bool new_piece =
        flat.empty() || after_blank_line || StartsWithSenseNumber(line) || indent <= piece_indent;
    after_blank_line = false;
    if (new_piece) {
      // Set by the line that begins a piece, not by continuations: with indents 4, 7, 6 the third
      // line still continues the first, as 6 is deeper than 4.
      piece_indent = indent;
      if (!flat.empty()) flat += EndsSentence(flat.back()) ? " " : "; ";
    } else {
      flat += ' ';
    }
    flat += line;
  }
  return flat;
}

std::string EntryPronunciation(std::string_view text, std::string_view headword) {
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    const std::string line = TidyLine(text.substr(0, lf));
    if (!line.empty()) {
      return RestatesHeadword(line, headword) ? std::string(PronunciationOf(line)) : std::string();
    }
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
  }
  return {};
}

std::string TidyLine(std::string_view line) {
  std::string tidy;
  tidy.reserve(line.size());
  bool blank_pending = false;
  for (const char c : line) {
    if (IsBlankByte(c)) {
      blank_pending = !tidy.empty();
      continue;
    }
    if (blank_pending) tidy += ' ';
    blank_pending = false;
    tidy += c;
    // Checked as the bytes come, so that dropping one mark cannot close up
    // the halves of another around it.
    if (tidy.ends_with(kByteOrderMark)) {
      tidy.resize(tidy.size() - kByteOrderMark.size());
      // In "a", blank, mark, blank, "b" the first blank is already written when the mark goes.
      // Taking it back and leaving it pending gives "a b", and no blank at the end if nothing
      // follows.
      if (!tidy.empty() && tidy.back() == ' ') {
        tidy.pop_back();
        blank_pending = true;
      }
    }
  }
  return tidy;
}

std::string JoinEntryTexts(std::span<const std::string> texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    if (!joined.empty()) joined += kEntrySeparator;
    joined += text;
  }
  return joined;
}

}  // namespace vorbix
