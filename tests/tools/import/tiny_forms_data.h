#ifndef VORBIX_TESTS_TOOLS_IMPORT_TINY_FORMS_DATA_H_
#define VORBIX_TESTS_TOOLS_IMPORT_TINY_FORMS_DATA_H_

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/tools/import/tiny_dictionary.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix::test {

// A small English morphology in the files' own formats: WordNet's indexes
// and exception lists, and two spelling lists. Besides the regular forms it
// knows irregular ones (children, lives, saw, took, taken), a word that is
// only a noun and a verb (walk: "walker" is in the spelling list but no form
// of it), an adjective's comparatives and -ly adverbs (happy, usual), and a
// rule-made form that is a word of its own (number, of numb). For the rules'
// harder cases: a verb of two letters (up: upped, upping), a noun in -o
// (albinos), an adjective in -ly that is no adverb (masterly, of master),
// spellings of a verb with irregular forms that are words of their own
// (seed, a verb of its own; bared, bare's) and real double forms
// (hanged beside hung, sewed beside sewn, lied beside lay, though "lied" is
// a noun too, and shined beside shone, though shin, whose past is shinned,
// makes it too), a superlative that is also another word's (cutest, of cute
// beside its irregular "cuter", and of cut), and the plural "its" of the
// noun "it". Their one derivation (darkness, of dark) is of no word of the
// tiny dictionaries.
MorphologyTexts TinyFormsTexts();

// A WordNet index of part of speech `part_of_speech` ('n', 'v', 'a' or 'r')
// after a licence line, each of `lemmas` with one synset (the same for all)
// and `tagged_senses` of its senses in the tagged texts.
std::string WordnetIndex(char part_of_speech, std::initializer_list<std::string_view> lemmas,
                         int tagged_senses = 0);

// Writes TinyFormsTexts() under `folder` as --forms-data reads it:
// folder/wordnet/index.noun ..., folder/wordnet/data.noun ...,
// folder/wordnet/cntlist.rev,
// folder/american-english,
// folder/british-english.
void WriteTinyFormsData(const std::string& folder);

// An English dictionary whose words have the forms above: book and
// bookseller, boy and boysenberry, see and saw, life and live, earth in two
// numbered senses, numb and number, happy, usual, take, child and children,
// walk, and "ice cream" (two words: no forms).
DictdBuilder TinyEnglishDictionary();

}  // namespace vorbix::test

#endif  // VORBIX_TESTS_TOOLS_IMPORT_TINY_FORMS_DATA_H_
