#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_INFLECTION_RULES_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_INFLECTION_RULES_H_

#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

enum class WordClass { kNoun, kVerb, kAdjective, kAdverb };

// The spellings that English's regular endings could give `base` (lower-case
// ASCII letters) as a word of `word_class`: a noun's plurals ("books",
// "boxes", "cities", "knives"), a verb's -s, -ed and -ing forms ("stops",
// "stopped", "stopping", "tried", "making"), an adjective's comparatives and
// superlatives ("bigger", "happiest"). Where English spelling may or may not
// double a final consonant or keep a final e, both are given: the rules
// cannot tell "visited" from "admitted", so a word list must pick the real
// ones. Adverbs get none; an empty or non-letter base gets none.
std::vector<std::string> RegularFormCandidates(std::string_view base, WordClass word_class);

// A noun's plainest plural, where no word list tells which it takes: "-s",
// "-es" after a sibilant ("boxes"), "-ies" after a consonant and y
// ("cities").
std::string PlainPlural(std::string_view noun);

// The -ly adverbs that an adjective could give ("usual": "usually"; "happy":
// "happily"; "probable": "probably"; "basic": "basically"; "true": "truly";
// "full": "fully"), to be checked against a list of adverbs.
std::vector<std::string> AdverbCandidates(std::string_view adjective);

// True when every byte of `word` is an ASCII lower-case letter (and there is
// at least one): the words whose endings the rules know.
bool IsPlainWord(std::string_view word);

// True when `word` is plain words (IsPlainWord()) joined by single hyphens,
// two at least ("add-on", "son-in-law").
bool IsHyphenatedWord(std::string_view word);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_INFLECTION_RULES_H_
