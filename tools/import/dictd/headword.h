#ifndef VORBIX_TOOLS_IMPORT_DICTD_HEADWORD_H_
#define VORBIX_TOOLS_IMPORT_DICTD_HEADWORD_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace vorbix {

// The English line for a headword as indexed: CR, LF and byte 26 become
// spaces, since each would end the line or the list, and byte-order marks at
// its start are dropped, since one at the start of a list would be taken for
// the file's own and vanish. Nothing else changes.
std::string CleanHeadword(std::string_view raw);

// Entries whose names start with "00database" or "00-database-" describe the
// dictionary (its name, licence, alphabet...) and are no words.
bool IsMetadataHeadword(std::string_view headword);

// The entry that declares the data UTF-8.
bool IsUtf8Marker(std::string_view headword);

// True when `line` only restates `headword`, perhaps followed by a
// pronunciation in /.../ or [...]: letters and digits must agree, ASCII case,
// blanks and punctuation aside ("aide-de-camp /eɪd də kamp/" restates the
// indexed "aidedecamp").
bool RestatesHeadword(std::string_view line, std::string_view headword);

// `text` without the spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// Where the pronunciation in /.../ or [...] that may end `line` (with no
// blanks at its ends) begins, npos when there is none. Word-class labels in
// <...> after it count as its end ("be /bˈiː/ <v>", as FreeDict eng-deu
// writes its heads).
std::size_t PronunciationStart(std::string_view line);

// `line` without the pronunciation that may end it (PronunciationStart()).
// Blanks at either end of `line` go first; those before the pronunciation
// stay.
std::string_view WithoutPronunciation(std::string_view line);

// That pronunciation, with its labels ("/bˈiː/ <v>"); empty when there is
// none.
std::string_view PronunciationOf(std::string_view line);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_HEADWORD_H_
