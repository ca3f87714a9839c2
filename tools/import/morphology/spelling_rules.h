#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_SPELLING_RULES_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_SPELLING_RULES_H_

#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// The British spellings that the rules of British and American spelling
// could write for the American spelling `american`, each made by one rule at
// one place: -or as -our ("honor": "honour", "favorites": "favourites"), -er
// as -re ("theater", "centered": "centred"), -ize as -ise ("recognized",
// "organization"), -yze as -yse ("analyzing"), -ense as -ence ("defense"),
// -og as -ogue ("catalogs", "cataloged"), and a single l doubled or a double
// one single ("traveled": "travelled", "fulfill": "fulfil"). Most of them are
// no words: the word lists tell which are. Each once, never `american`
// itself, in no particular order.
std::vector<std::string> BritishSpellingCandidates(std::string_view american);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_SPELLING_RULES_H_
