#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_ENGLISH_MORPHOLOGY_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_ENGLISH_MORPHOLOGY_H_

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/import/morphology/inflection_rules.h"

namespace vorbix {

// Where the data lie: WordNet's database folder (index.noun, index.verb,
// index.adj, index.adv and the exception lists noun.exc, verb.exc, adj.exc,
// adv.exc) and the spelling word lists that tell which regular forms are
// words.
struct MorphologySources {
  std::string wordnet_folder;
  std::vector<std::string> spelling_lists;
};

// The data laid out in one folder: DIR/wordnet/..., DIR/american-english and
// DIR/british-english, as the Windows packages ship them.
MorphologySources MorphologySourcesIn(const std::string& folder);

// The data in their usual places: on Linux Debian's (wordnet-base's
// /usr/share/wordnet, and wamerican's and wbritish's lists in
// /usr/share/dict); on Windows the folder english-forms beside the program.
MorphologySources DefaultMorphologySources();

// The texts of the data files with the names that stand in error messages.
struct NamedText {
  std::string name;
  std::string bytes;
};
struct MorphologyTexts {
  // In the order of the word classes: noun, verb, adjective, adverb.
  std::array<NamedText, 4> indexes;
  std::array<NamedText, 4> exceptions;
  std::vector<NamedText> spelling_lists;
};

// Reads every file of `sources` (ReadMorphologyFile()). Throws ImportError
// naming the first file that is missing, cut short or too large.
MorphologyTexts ReadMorphologyTexts(const MorphologySources& sources);

// One inflected form of a word.
struct WordForm {
  std::string text;
  // Listed by WordNet's exceptions ("took"), rather than made by a rule
  // ("books") and found in a word list.
  bool irregular = false;
};

// What English morphology the import knows: which words are nouns, verbs,
// adjectives and adverbs, their irregular forms, and the words of the
// spelling lists.
class EnglishMorphology {
 public:
  // Throws ImportError naming the file and line of a malformed text.
  static EnglishMorphology Parse(const MorphologyTexts& texts);

  // A word of WordNet's or of a spelling list.
  bool IsEnglishWord(std::string_view word) const;

  // The forms of the word `base` (lower-case letters): its irregular forms as
  // WordNet lists them, and the forms that the regular rules make for each
  // word class it has (RegularFormCandidates(), AdverbCandidates() for an
  // adjective's adverbs) that are words of the spelling lists (for adverbs:
  // adverbs of WordNet's). Each form once, never `base` itself, in no
  // particular order.
  std::vector<WordForm> FormsOf(std::string_view base) const;

 private:
  std::array<std::unordered_set<std::string>, 4> lemmas_;
  std::unordered_map<std::string, std::vector<std::string>> irregular_forms_of_;
  std::unordered_set<std::string> spellings_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_ENGLISH_MORPHOLOGY_H_
