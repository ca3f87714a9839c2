#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_MORPHOLOGY_FILES_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_MORPHOLOGY_FILES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// The largest data file read: WordNet's largest, data.noun, is under 15 MiB.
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
  // The offsets of its synsets in the data file of its class: two lemmas
  // that share one are the same word ("cooperate", "co-operate").
  std::vector<std::uint32_t> synsets;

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

// The text of a data file with the name that stands in error messages.
struct NamedText {
  std::string name;
  std::string bytes;
};

// What a WordNet data file (data.noun, data.verb, data.adj, data.adv) tells
// of its synsets: their words, their lexicographer files, the derivationally
// related forms that its pointers name ('+'), and a noun's hypernyms ('@',
// '@i'). The words are views into the file's bytes.
struct WordnetData {
  struct Synset {
    // Its offset (the key that pointers name), its words in
    // words[first_word, first_word + word_count), and its line in the file.
    std::uint32_t offset = 0;
    std::size_t first_word = 0;
    std::size_t word_count = 0;
    std::size_t line = 0;
    // Its lexicographer file: what it is a sense of (5, noun.animal; 20,
    // noun.plant; ...).
    std::uint8_t lex_file = 0;
    // What it means, as the text after the line's '|' says it (its
    // examples, in quotes, too).
    std::string_view gloss;
  };
  // A hypernym pointer ('@', or '@i' of an instance) from synset `synset` to
  // the noun synset at `target_offset`.
  struct Hypernym {
    std::size_t synset = 0;
    std::uint32_t target_offset = 0;
  };
  // A derivation pointer from word `source_word` (from 0) of synset
  // `synset` (of `synsets`) to word `target_word` of the synset at
  // `target_offset` in the data file of `target_part` ('n', 'v', 'a' or
  // 'r'), given on line `line`.
  struct Derivation {
    std::size_t synset = 0;
    std::size_t source_word = 0;
    char target_part = 'n';
    std::uint32_t target_offset = 0;
    std::size_t target_word = 0;
    std::size_t line = 0;
  };
  // In the order of the file, which is that of their offsets.
  std::vector<Synset> synsets;
  // As the file writes them ("ice_cream", "Darwin"), without an adjective's
  // marker ("galore(ip)": "galore").
  std::vector<std::string_view> words;
  std::vector<Derivation> derivations;
  // Of noun synsets only, to noun synsets.
  std::vector<Hypernym> hypernyms;
};

// The synsets of a WordNet data file whose synsets are of `part_of_speech`
// ('n', 'v', 'a' or 'r'; the adjective file's satellites 's' too), lines
// "OFFSET LEX_FILE TYPE W_CNT WORD LEX_ID... P_CNT POINTER... [FRAMES] |
// GLOSS"; the licence lines at its head, which begin with two blanks, are
// left out. `bytes` must outlive the result. Throws ImportError naming `name`
// and the line for a line in any other form or of another part of speech,
// for an offset not above the one before, and when the file holds no synset.
WordnetData ParseWordnetData(std::string_view bytes, char part_of_speech, std::string_view name);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_MORPHOLOGY_FILES_H_
