/*
 * Recovers the spelling an entry prints for its headword and the words that such a head lists.
 * PrintedHead() takes the head from the entry's first line that is not blank. HeadAlternatives()
 * cuts a head at its commas, strips the labels, gives up on inverted names, and builds each later
 * word with the help of the first piece. IndexForm() reduces a head to the form used by the index,
 * so that a printed spelling can be compared with indexed ones.
 */
#include "tools/import/dictd/printed_head.h"

#include <algorithm>

#include "tools/import/dictd/entry_text.h"
#include "tools/import/dictd/headword.h"

namespace vorbix {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  // Only `text` is lowered, so `lower` must be in lower case already; texts of different length
  // are unequal.
  return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                    [](char a, char b) { return AsciiLower(a) == b; });
}

std::string_view WithoutLabel(std::string_view piece) {
  if (piece.starts_with('(')) {
    const std::size_t close = piece.find(')');
    return close == std::string_view::npos ? piece : TrimBlanks(piece.substr(close + 1));
  }
  // "ýng" is "İng" read in the wrong code page, as some of FreeDict's heads
  // have it.
  for (const std::string_view label : {std::string_view("ing"), std::string_view("\xC3\xBDng")}) {
    // The byte after the label must exist and be a full stop or a blank: "ing. vapour" gives
    // "vapour", while "ingot" and a bare "ing" stay words.
    if (piece.size() > label.size() && EqualsIgnoringCase(piece.substr(0, label.size()), label) &&
        (piece[label.size()] == '.' || IsBlank(piece[label.size()]))) {
      return TrimBlanks(piece.substr(label.size() + 1));
    }
  }
  return piece;
}

// The second half of an inverted name: "gulf of" in "aden, gulf of".
bool IsNamePart(std::string_view piece) {
  const std::size_t last_blank = piece.find_last_of(" \t");
  const std::string_view last_word =
      last_blank == std::string_view::npos ? piece : piece.substr(last_blank + 1);
  if (EqualsIgnoringCase(last_word, "of")) return true;
  if (piece.ends_with('.')) piece.remove_suffix(1);
  return EqualsIgnoringCase(piece, "mr") || EqualsIgnoringCase(piece, "mrs");
}

// `first` with its end replaced by the word end `tail`, from the last place
// where the longest beginning of `tail` stands in it; empty when `tail`'s
// first byte is nowhere in `first`.
std::string Complete(std::string_view first, std::string_view tail) {
  std::size_t best_at = std::string_view::npos;
  std::size_t best_length = 0;
  for (std::size_t at = 0; at < first.size(); ++at) {
    const std::size_t room = std::min(first.size() - at, tail.size());
    std::size_t length = 0;
    while (length < room && first[at + length] == tail[length]) ++length;
    // On a tie the later place wins. For "centimeter" and "tre" the "t" matches one byte at 3 and
    // again at 7; taking 7 gives "centimetre", where the first would give "centre".
    if (length > 0 && length >= best_length) {
      best_at = at;
      best_length = length;
    }
  }
  if (best_at == std::string_view::npos) return {};
  return std::string(first.substr(0, best_at)).append(tail);
}

// The word that a piece after the first names.
std::string LaterWord(std::string_view piece, std::string_view first) {
  if (piece.starts_with('-')) return Complete(first, TrimBlanks(piece.substr(1)));
  // "ical" is shorter than "graphic" and begins otherwise, so it is an ending; "pot" shares "po"
  // with "potentiometer" and stands as a word itself.
  if (piece.size() < first.size() && piece.substr(0, 2) != first.substr(0, 2)) {
    return Complete(first, piece);
  }
  return std::string(piece);
}

}  // namespace

std::string PrintedHead(std::string_view entry_text, std::string_view headword) {
  while (!entry_text.empty()) {
    const std::size_t lf = entry_text.find('\n');
    const std::string line = TidyLine(entry_text.substr(0, lf));
    entry_text.remove_prefix(lf == std::string_view::npos ? entry_text.size() : lf + 1);
    if (line.empty()) continue;
    if (!RestatesHeadword(line, headword)) return {};
    return std::string(TrimBlanks(WithoutPronunciation(line)));
  }
  return {};
}

std::string IndexForm(std::string_view head) {
  std::string form;
  for (const char c : head) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsBlank(c)) {
      // Looks at what was written, not at the byte before, so blanks parted only by dropped
      // characters also become one: "a - b" gives "a b". A blank at either end is kept.
      if (!form.ends_with(' ')) form += ' ';
    } else if (byte >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) {
      form += c;
    } else if (c >= 'A' && c <= 'Z') {
      form += AsciiLower(c);
    }
  }
  return form;
}

std::vector<std::string> HeadAlternatives(std::string_view head) {
  if (head.size() > kMaxListingHead || head.find(',') == std::string_view::npos) return {};
  std::vector<std::string_view> pieces;
  // The last piece sets `start` to size() + 1, which ends the loop. After a closing comma `start`
  // equals size(), and the empty piece found there is dropped.
  for (std::size_t start = 0; start <= head.size();) {
    std::size_t comma = head.find(',', start);
    if (comma == std::string_view::npos) comma = head.size();
    const std::string_view piece = WithoutLabel(TrimBlanks(head.substr(start, comma - start)));
    if (!piece.empty()) pieces.push_back(piece);
    start = comma + 1;
  }
  // Needed before begin() + 1 and front() below, which an empty vector does not allow.
  if (pieces.empty()) return {};
  if (std::any_of(pieces.begin() + 1, pieces.end(), IsNamePart)) return {};

  const std::string_view first = pieces.front();
  std::vector<std::string> alternatives;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Joining the two parts of a word may have made a byte-order mark.
    std::string word = TidyLine(i == 0 ? std::string(first) : LaterWord(pieces[i], first));
    // Empty when Complete() found no place for the ending; such a piece names nothing.
    if (!word.empty() &&
        std::find(alternatives.begin(), alternatives.end(), word) == alternatives.end()) {
      alternatives.push_back(std::move(word));
    }
  }
  return alternatives;
}

}  // namespace vorbix
