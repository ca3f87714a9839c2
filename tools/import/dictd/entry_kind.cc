/*
 * Decides from an entry's flattened text whether it opens with the word's own sense or with that
 * of an abbreviation, an affix or an archaic form. KindOfEntry() first steps over a sense number,
 * then lets KindOfLeadingLabels() read the labels in front. The bracketed marks after a
 * translation are looked for only when those labels give kOwn. The text is judged byte by byte
 * through views, without decoding UTF-8 or changing the caller's text.
 */
#include "tools/import/dictd/entry_kind.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace vorbix {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters of any script: every byte of a multi-byte UTF-8 letter is >= 0x80.
bool IsWordByte(char c) { return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

std::string AsciiLower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view WordAt(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && IsWordByte(text[end])) ++end;
  return text.substr(0, end);
}

std::optional<EntryKind> KindOfLabel(std::string_view word, bool in_parentheses) {
  const std::string lower = AsciiLower(word);
  if (lower == "kls") return EntryKind::kAbbreviation;
  // AsciiLower() leaves the two bytes of "Ö" as they are, so "Önek" needs its own comparison
  // beside "önek".
  if (lower == "onek" || lower == "önek" || lower == "Önek") return EntryKind::kAffix;
  if (!in_parentheses) return std::nullopt;
  if (lower == "kıs" || lower == "kis") return EntryKind::kAbbreviation;
  if (lower == "sonek") return EntryKind::kAffix;
  if (lower == "eski") return EntryKind::kArchaic;
  return std::nullopt;
}

// `rest` follows an abbreviation's label with no blank between: see the
// header for why a Turkish word there is no abbreviation.
bool GluedWordIsAbbreviated(std::string_view rest) {
  if (rest.empty()) return true;
  if ((rest[0] >= 'A' && rest[0] <= 'Z') || rest[0] == '(') return true;
  std::size_t letters = 0;
  while (letters < rest.size() && IsAsciiLetter(rest[letters])) ++letters;
  // "assistant." has nine letters before its full stop and passes; "men" has three and "ır" none.
  // A word that runs on into a byte of 0x80 or more is refused however many letters came before
  // it.
  const bool ends_in_ascii =
      letters == rest.size() || static_cast<unsigned char>(rest[letters]) < 0x80;
  return letters >= 4 && ends_in_ascii;
}

bool IsLabelGap(char c) { return c == ' ' || c == ','; }

// A label names no kind ("(ünlem)", "(k. dili)"); its end, or nothing when it
// has none close by (then it is no label but the sense itself).
std::optional<std::size_t> EndOfOtherLabel(std::string_view text) {
  constexpr std::size_t kLongestLabel = 24;
  const std::size_t close = text.find(')');
  // Counted in bytes from the opening parenthesis at 0, so at most 23 bytes may stand inside.
  if (close == std::string_view::npos || close > kLongestLabel) return std::nullopt;
  return close + 1;
}

EntryKind KindOfLeadingLabels(std::string_view text) {
  // Each turn either returns or shortens `text`, so the loop ends; a text of gaps and unknown
  // labels alone falls through to kOwn.
  while (!text.empty()) {
    if (IsLabelGap(text[0])) {
      text.remove_prefix(1);
      continue;
    }
    const bool in_parentheses = text[0] == '(';
    std::string_view after_open = in_parentheses ? text.substr(1) : text;
    if (in_parentheses && (after_open.empty() || after_open[0] == ' ' || after_open[0] == '(')) {
      text = after_open;  // "( (önek) ...": a stray parenthesis
      continue;
    }
    const std::string_view word = WordAt(after_open);
    if (const std::optional<EntryKind> kind = KindOfLabel(word, in_parentheses)) {
      std::string_view rest = after_open.substr(word.size());
      if (!rest.empty() && rest[0] == '.') rest.remove_prefix(1);
      if (in_parentheses && !rest.empty() && rest[0] == ')') rest.remove_prefix(1);
      const bool glued = !rest.empty() && !IsLabelGap(rest[0]);
      // Only an abbreviation is tested for a word written on to it: "(kıs.)men" leaves "men" and
      // gives kOwn, while an affix or archaic label counts whatever follows.
      if (*kind == EntryKind::kAbbreviation && glued && !GluedWordIsAbbreviated(rest)) {
        return EntryKind::kOwn;
      }
      return *kind;
    }
    if (!in_parentheses) return EntryKind::kOwn;
    const std::optional<std::size_t> end = EndOfOtherLabel(text);
    if (!end) return EntryKind::kOwn;
    text.remove_prefix(*end);
    // A word written straight on to an unknown label already belongs to the sense, so labels after
    // it are not read.
    if (!text.empty() && !IsLabelGap(text[0]) && text[0] != '(') return EntryKind::kOwn;
  }
  return EntryKind::kOwn;
}

std::string_view WithoutSenseNumber(std::string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // "2) ev" becomes "ev", but "1990 ev" keeps its digits because no mark follows them.
  if (digits > 0 && digits < text.size() && (text[digits] == '.' || text[digits] == ')')) {
    text.remove_prefix(digits + 1);
  }
  while (!text.empty() && (text[0] == ' ' || text[0] == '.')) text.remove_prefix(1);
  return text;
}

bool FirstPieceIsMarkedArchaic(std::string_view text) {
  const std::string_view piece = text.substr(0, text.find("; "));
  constexpr std::array<std::string_view, 3> kMarks = {"[archaic]", "[obs.]", "[veraltet]"};
  for (const std::string_view mark : kMarks) {
    if (piece.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

EntryKind KindOfEntry(std::string_view flattened_text) {
  const std::string_view first_sense = WithoutSenseNumber(flattened_text);
  const EntryKind kind = KindOfLeadingLabels(first_sense);
  if (kind != EntryKind::kOwn) return kind;
  return FirstPieceIsMarkedArchaic(first_sense) ? EntryKind::kArchaic : EntryKind::kOwn;
}

}  // namespace vorbix
