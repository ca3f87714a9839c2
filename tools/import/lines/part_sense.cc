#include "tools/import/lines/part_sense.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "tools/import/dictd/entry_kind.h"
#include "tools/import/dictd/entry_text.h"

namespace vorbix {
namespace {

constexpr std::string_view kMore = " \xE2\x80\xA6";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string_view> Entries(std::string_view text) {
  std::vector<std::string_view> entries;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find(kEntrySeparator, at), text.size());
    entries.push_back(text.substr(at, end - at));
    at = end + kEntrySeparator.size();
  }
  return entries;
}

// Where the next numbered sense of `entry` after `from` begins ("; 2. "), or
// the end.
std::size_t NextSense(std::string_view entry, std::size_t from) {
  for (std::size_t at = entry.find("; ", from); at != std::string_view::npos;
       at = entry.find("; ", at + 2)) {
    std::size_t digits = at + 2;
    while (digits < entry.size() && IsDigit(entry[digits])) ++digits;
    if (digits > at + 2 && entry.substr(digits).starts_with(". ")) return at;
  }
  return entry.size();
}

// Whether the entry only sends the reader to another word ("1. (bak.)
// balk."): its only sense is that.
bool IsReference(std::string_view entry) {
  std::size_t at = 0;
  while (at < entry.size() && (IsDigit(entry[at]) || entry[at] == '.' || entry[at] == ' ')) ++at;
  return entry.substr(at).starts_with("(bak.)") && NextSense(entry, 0) == entry.size();
}

// Whether the entry is a suffix's ("1. (sonek) geçirmez."), of the affixes
// (EntryKind::kAffix) that a prefix's ("(önek)") is the other of.
bool IsSuffix(std::string_view entry) {
  std::size_t at = 0;
  while (at < entry.size() && (IsDigit(entry[at]) || entry[at] == '.' || entry[at] == ' ')) ++at;
  return entry.substr(at).starts_with("(sonek)");
}

// Whether an entry gives a part no sense of its own.
bool TellsNothing(std::string_view entry) {
  const EntryKind kind = KindOfEntry(entry);
  return kind == EntryKind::kAbbreviation || kind == EntryKind::kArchaic || IsReference(entry);
}

// How many numbered senses `entry` has.
std::size_t SenseCount(std::string_view entry) {
  std::size_t count = 1;
  for (std::size_t at = NextSense(entry, 0); at < entry.size(); at = NextSense(entry, at + 2)) {
    ++count;
  }
  return count;
}

// Where the first sentence of `senses` ends before `end`: the dictionary's
// phrases follow a sense after its full stop ("3. zaman, devir. day after
// day ..."). The stop of a sense number ("2. "), of a label in parentheses
// ("(k. dili)") and one before any word ("1. . esmer") ends none. With
// `first_clause`, up to its first comma or colon ("1. mühür, damga": "1.
// mühür").
std::size_t EndOfSentence(std::string_view senses, std::size_t end, bool first_clause) {
  int depth = 0;
  bool words = false;
  for (std::size_t at = 0; at + 1 < end; ++at) {
    const char c = senses[at];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (first_clause && (c == ',' || c == ':') && senses[at + 1] == ' ' && depth == 0 && words) {
      return at;
    }
    if (c != '.' || senses[at + 1] != ' ') {
      if (depth == 0 && c != ' ' && c != ';' && c != ')' && c != '.' && !IsDigit(c)) {
        words = true;
      }
      continue;
    }
    if (depth == 0 && words && at > 0 && !IsDigit(senses[at - 1])) return at + 1;
  }
  return end;
}

}  // namespace

std::string PartSense(std::string_view text, PartPlace place) {
  const std::vector<std::string_view> entries = Entries(text);
  std::vector<std::string_view> kept;
  std::size_t main = 0;
  std::size_t main_senses = 0;
  bool prefix = false;
  for (const std::string_view entry : entries) {
    if (TellsNothing(entry)) continue;
    const bool is_affix = KindOfEntry(entry) == EntryKind::kAffix;
    const bool is_suffix = is_affix && IsSuffix(entry);
    const bool first = place == PartPlace::kPrefix || place == PartPlace::kFirst;
    // A prefix stands first and a suffix last; after a hyphen neither.
    if (is_affix && (place == PartPlace::kLater || is_suffix == first)) continue;
    const bool affix_place = place == PartPlace::kPrefix || place == PartPlace::kSuffix;
    const std::size_t senses = SenseCount(entry);
    if (!prefix && (kept.empty() || (is_affix && affix_place) || senses > main_senses ||
                    (senses == main_senses && entry.size() > kept[main].size()))) {
      main = kept.size();
      main_senses = senses;
      prefix = is_affix && affix_place;
    }
    kept.push_back(entry);
  }
  if (kept.empty()) kept.push_back(entries.front());
  // The main entry, then the first sense of as many others.
  std::string sense;
  bool more = kept.size() < entries.size();
  auto add = [&](std::string_view entry, std::size_t bytes) {
    std::size_t end = NextSense(entry, 0);
    while (end < bytes && end < entry.size()) end = NextSense(entry, end + 2);
    end = EndOfSentence(entry, end, bytes == 0);
    if (!sense.empty()) sense += kEntrySeparator;
    sense += entry.substr(0, end);
    more = more || end < entry.size();
  };
  add(kept[main], kPartSenseBytes);
  std::size_t others = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i == main) continue;
    if (others == kOtherPartEntries) {
      more = true;
      break;
    }
    add(kept[i], 0);
    ++others;
  }
  if (more) sense += kMore;
  return sense;
}

std::string PhraseSentence(std::string_view text, std::string_view phrase) {
  for (std::size_t at = text.find(phrase); at != std::string_view::npos;
       at = text.find(phrase, at + 1)) {
    const std::size_t after = at + phrase.size();
    const bool begins = at >= 2 && text.substr(at - 2, 2) == ". ";
    if (!begins || after >= text.size() || (text[after] != ' ' && text[after] != ',')) continue;
    std::string_view rest = text.substr(at);
    rest = rest.substr(0, std::min(rest.find(kEntrySeparator), rest.size()));
    // The dictionary slips at times, and puts a phrase's stop before the
    // next ("doğum günü .birthmark ...").
    rest = rest.substr(0, std::min(rest.find(" ."), rest.size()));
    const std::size_t end = EndOfSentence(rest, NextSense(rest, 0), false);
    // A phrase with no sense after it says nothing.
    if (end > phrase.size() + 1) return std::string(rest.substr(0, end));
  }
  return {};
}

bool TellsSomething(std::string_view text) {
  if (text.empty()) return false;
  const std::vector<std::string_view> entries = Entries(text);
  return std::any_of(entries.begin(), entries.end(),
                     [](std::string_view entry) { return !TellsNothing(entry); });
}

bool GivesPartSense(const PlannedLine& line, std::string_view data) {
  if (line.entries.empty() || !line.shown.empty()) return true;
  return std::any_of(line.entries.begin(), line.entries.end(), [&](const IndexEntry* entry) {
    return !TellsNothing(
        FlattenEntryText(data.substr(entry->offset, entry->length), entry->headword));
  });
}

}  // namespace vorbix
