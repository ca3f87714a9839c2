#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_ENGLISH_MORPHOLOGY_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_ENGLISH_MORPHOLOGY_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/import/morphology/derivations.h"
#include "tools/import/morphology/glossed_beginnings.h"
#include "tools/import/morphology/inflection_rules.h"
#include "tools/import/morphology/living_things.h"
#include "tools/import/morphology/morphology_files.h"
#include "tools/import/usage/word_class_use.h"

namespace vorbix {

// Where the data lie: WordNet's database folder (index.noun, index.verb,
// index.adj, index.adv, the exception lists noun.exc, verb.exc, adj.exc,
// adv.exc, the synsets data.noun, data.verb, data.adj, data.adv, and the
// sense counts cntlist.rev) and the spelling word lists that tell which
// regular forms are words.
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

// The texts of the data files (NamedText).
struct MorphologyTexts {
  // In the order of the word classes: noun, verb, adjective, adverb.
  std::array<NamedText, 4> indexes;
  std::array<NamedText, 4> exceptions;
  // WordNet's synsets (data.noun ...), for the derivations.
  std::array<NamedText, 4> data;
  // WordNet's sense counts (cntlist.rev), which tell the more used of two
  // words; none when empty.
  NamedText sense_counts;
  // The American list first, then the British one (for the British
  // spellings: EnglishMorphology::BritishSpellings()).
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

// A British spelling and the American spelling of the same word.
struct SpellingPair {
  std::string british;
  std::string american;
};

// What English morphology the import knows: which words are nouns, verbs,
// adjectives and adverbs, their irregular forms, the words of the spelling
// lists, and which words are derived from which.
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
  //
  // A noun in -f or -fe makes its plural in -ves only where it ends in a
  // noun whose plural WordNet's exceptions give in -ves ("afterlife", of
  // "life": "lives"): the rest make theirs in -s ("serves" and "saves" are
  // serve's and save's, not serf's and safe's). A noun in -man makes its plural in -men
  // ("gentlemen"), as WordNet's own rules of endings do.
  //
  // A word of several parts joined by hyphens ("add-on", "re-create") has the
  // forms of its last part made by the rules of each class that WordNet gives
  // the whole word ("add-ons", "re-created"); as the spelling lists hold no
  // hyphenated words, the last part's form must be one of theirs, or for a
  // noun the plain plural ("-s", "-es" after a sibilant, "-ies" after a
  // consonant and y).
  //
  // Where WordNet gives an irregular form of `base` in a class, a regular
  // spelling of the same kind (an -ing form, a superlative, or any other)
  // is left out when it is a word of its own: a verb of WordNet's, for a
  // verb ("seed" is no past of "see", whose past is "saw"), or the regular
  // form of another lemma of the class that has no irregular form of that
  // kind ("bared" is bare's, not bar's, whose past is "barred"). Other
  // regular spellings stay: "hanged" beside "hung", "lied" beside "lay".
  std::vector<WordForm> FormsOf(std::string_view base) const;

  // The pairs of spellings that the spelling rules make
  // (BritishSpellingCandidates()) and the word lists tell apart: the
  // American spelling a word of the American list that the British one
  // lacks ("honor", "theater"), the British one a word of the British list
  // ("honour", and "theatre", which the American list has too). Sorted by
  // the British spelling, then the American.
  std::vector<SpellingPair> BritishSpellings() const;

  // WordNet's lemmas written with hyphens ("well-known", "sixty-four"),
  // those whose parts are all plain words (IsPlainWord()), sorted.
  std::vector<std::string> HyphenatedLemmas() const;

  // A lemma of WordNet's, of any class.
  bool IsEnglishLemma(std::string_view word) const;

  // Whether WordNet lists the letters of the hyphenated lemma `hyphenated`
  // without its hyphens as another word, one that shares none of its
  // synsets ("recreate", to amuse, of "re-create"; not "cooperate" of
  // "co-operate"), or whether `hyphenated` is a form of such a lemma
  // ("re-created").
  bool IsJoinedSpellingAnotherWord(std::string_view hyphenated) const;

  // Whether `word` names an animal or a plant only, as WordNet knows it, and
  // `last_part`, the last of the parts it splits into, names no kind of thing
  // that it is (LivingThings): "dragonfly", "foxglove", "ash-key" (a fruit),
  // not "honeybee" or "sunflower".
  bool IsMisleadingName(std::string_view word, std::string_view last_part) const;

  // Whether a gloss of WordNet's of `word` uses `beginning`, which `word`
  // begins with, as a word (GlossedBeginnings): "post" of "postmaster", "the
  // person in charge of a post office".
  bool GlossNamesBeginning(std::string_view word, std::string_view beginning) const;

  // The words of the spelling lists, and whether `word` is one of them.
  const std::unordered_set<std::string>& ListedSpellings() const { return spellings_; }
  bool IsListedSpelling(std::string_view word) const;

  // A lemma of WordNet's (of any class) with a sense that WordNet's
  // sense-tagged texts hold: a word met often enough to stand on its own
  // ("lace"; not "rep", the fabric).
  bool IsTaggedLemma(std::string_view word) const;

  // How often WordNet's sense-tagged texts use `word`, in every word class:
  // the more used of two words that share a form comes first.
  std::uint32_t UseOf(std::string_view word) const;

  // The same counts by word class, which order a word's entries.
  const WordClassUse& WordUse() const { return uses_; }

  // Whether `word` is a form (FormsOf()) of another word: an irregular one
  // of WordNet's ("gentlemen"), or a regular one of a lemma ("birthdays").
  bool IsFormOfAnotherWord(std::string_view word) const;

  // The words that WordNet's synsets derive from others by a suffix.
  const Derivations& derivations() const { return derivations_; }

 private:
  // Indexes of lemmas_ and irregular_forms_of_: noun, verb, adjective,
  // adverb.
  using ClassIndex = std::size_t;

  // Whether `form`, a regular spelling of `base` in the class, is a word of
  // its own there (FormsOf()).
  bool IsAnotherWord(std::string_view base, const std::string& form, ClassIndex word_class) const;
  // Whether WordNet gives `word` an irregular form in the class of the kind
  // of `form` (FormKind()).
  bool HasIrregularLike(const std::string& word, std::string_view form,
                        ClassIndex word_class) const;

  std::array<std::unordered_set<std::string>, 4> lemmas_;
  std::array<std::unordered_map<std::string, std::vector<std::string>>, 4> irregular_forms_of_;
  std::unordered_set<std::string> spellings_;
  // The words of the American list that the British one lacks.
  std::unordered_set<std::string> american_only_;

  // Whether `word` is a form (FormsOf()) of a word for which `wanted` holds.
  template <typename Wanted>
  bool IsFormOfOneOf(std::string_view word, Wanted wanted) const;
  // Whether `noun`, or the noun it ends in, makes its plural in -ves by
  // WordNet's exceptions ("knife", "afterlife").
  bool EndsInVesNoun(std::string_view noun) const;
  // The forms of a word of plain letters, and of a hyphenated one.
  std::vector<WordForm> FormsOfPlainWord(std::string_view base) const;
  std::vector<WordForm> FormsOfHyphenatedWord(std::string_view base) const;

  std::unordered_set<std::string> tagged_lemmas_;
  WordClassUse uses_;
  std::unordered_set<std::string> joined_other_words_;
  // Every irregular form, of any word.
  std::unordered_set<std::string> irregular_forms_;
  Derivations derivations_;
  LivingThings living_things_;
  std::unordered_set<std::string> glossed_beginnings_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_ENGLISH_MORPHOLOGY_H_
