#ifndef VORBIX_TOOLS_IMPORT_DICTD_HEADWORD_H_
#define VORBIX_TOOLS_IMPORT_DICTD_HEADWORD_H_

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

// `line` without the pronunciation in /.../ or [...] that may end it. Blanks
// at either end of `line` go first; those before the pronunciation stay.
std::string_view WithoutPronunciation(std::string_view line);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_HEADWORD_H_
