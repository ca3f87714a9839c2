#ifndef VORBIX_TOOLS_IMPORT_DICTD_ENTRY_TEXT_H_
#define VORBIX_TOOLS_IMPORT_DICTD_ENTRY_TEXT_H_

#include <span>
#include <string>
#include <string_view>

namespace vorbix {

// Shown between the entries of a headword that the index lists more than once.
inline constexpr std::string_view kEntrySeparator = " | ";

// Flattens the text of one dictd entry into one line of the Turkish list.
//
// A first line that only restates `headword` (and its pronunciation) is
// dropped. Each line that begins with a sense number ("2. ", "2) "), follows
// a blank line, or is not indented deeper than the line that began its sense
// starts a new piece; the pieces keep their order and are joined with "; ",
// or with a blank after a piece that already ends in . ; : ! or ?. A deeper
// indented line continues the line above it, joined with a blank. Control
// bytes (CR, byte 26, TAB...) count as blanks, runs of blanks become one and
// byte-order marks are dropped, so the line holds no line end, no byte 26 and
// no byte-order mark.
std::string FlattenEntryText(std::string_view text, std::string_view headword);

// The pronunciation that the entry's first line gives after its head, when
// that line restates `headword` (PronunciationOf(): "/bˈʊk/" of "book
// /bˈʊk/"); empty otherwise. FlattenEntryText() leaves that line out.
std::string EntryPronunciation(std::string_view text, std::string_view headword);

// One line of an entry with its blanks made plain, as FlattenEntryText()
// makes each: control bytes as blanks, runs of blanks as one, none at either
// end, and no byte-order mark.
std::string TidyLine(std::string_view line);

// The line of a headword with several entries: the flattened texts in order,
// the empty ones left out, joined with kEntrySeparator.
std::string JoinEntryTexts(std::span<const std::string> texts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_ENTRY_TEXT_H_
