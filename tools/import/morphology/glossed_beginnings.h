#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_GLOSSED_BEGINNINGS_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_GLOSSED_BEGINNINGS_H_

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "tools/import/morphology/morphology_files.h"

namespace vorbix {

// The beginnings of WordNet's words that their own glosses use as words,
// each as GlossedBeginningKey(): "postmaster" is "the person in charge of a
// post office", so its "post" is the noun, not the prefix of "postwar";
// "sexpot" names "sex". A closed compound whose gloss uses its first part
// so means that word, whatever prefix the letters also spell.
//
// From the parsed data.noun, data.verb, data.adj and data.adv: for each
// word of plain lower-case letters of a synset, the words of its gloss
// (before its examples, which quote the word itself) of
// kShortestGlossedBeginning letters or more that it begins with.
std::unordered_set<std::string> GlossedBeginnings(const std::array<WordnetData, 4>& files);

inline constexpr std::size_t kShortestGlossedBeginning = 3;

// "WORD BEGINNING".
std::string GlossedBeginningKey(std::string_view word, std::string_view beginning);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_GLOSSED_BEGINNINGS_H_
