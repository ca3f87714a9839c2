#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_MORPHOLOGY_FILES_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_MORPHOLOGY_FILES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// The largest data file read: WordNet's largest index is under 5 MiB.
inline constexpr std::uint64_t kMaxMorphologyFileBytes = std::uint64_t{64} << 20;

// The bytes of the data file at `path` (UTF-8), refused with an ImportError
// that names it when it cannot be opened or read, is larger than
// kMaxMorphologyFileBytes, is empty, or does not end with a line end (a file
// cut short).
std::string ReadMorphologyFile(const std::string& path);

// One lemma of a WordNet index file, and how many of its senses WordNet's
// sense-tagged texts hold: none for rare words ("rep", the fabric).
struct WordnetLemma {
  std::string text;
  std::uint32_t tagged_senses = 0;

  friend bool operator==(const WordnetLemma&, const WordnetLemma&) = default;
};

// The lemmas of a WordNet index file (index.noun, index.verb, ...), one a
// line: "LEMMA POS SYNSETS POINTERS [SYMBOL...] SENSES TAGGED OFFSET...",
// POS `part_of_speech` ('n', 'v', 'a' or 'r') and POINTERS the number of
// symbols; the licence lines at its head, which begin with two blanks, are
// left out. Lemmas of several words keep their underscores ("ice_cream").
// Throws ImportError naming `name` and the line for a line in any other
// form, and when the file holds no lemma.
std::vector<WordnetLemma> ParseWordnetIndex(std::string_view bytes, char part_of_speech,
                                            std::string_view name);

// One line of a WordNet exception list (noun.exc, verb.exc, ...): an
// irregular form and the lemmas it is a form of ("axes ax axis").
struct IrregularForm {
  std::string form;
  std::vector<std::string> bases;
};

// The lines of a WordNet exception list: "FORM BASE [BASE...]", fields
// separated by blanks. Throws ImportError naming `name` and the line for a
// line with fewer than two fields, and when the file holds no line.
std::vector<IrregularForm> ParseExceptionList(std::string_view bytes, std::string_view name);

// The words of a spelling word list (/usr/share/dict/american-english), one a
// line. Throws ImportError naming `name` and the line for a line that holds a
// blank, a control byte or nothing, and when the file holds no word.
std::vector<std::string> ParseSpellingList(std::string_view bytes, std::string_view name);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_MORPHOLOGY_FILES_H_
