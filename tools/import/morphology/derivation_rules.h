#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_DERIVATION_RULES_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_DERIVATION_RULES_H_

#include <string_view>

namespace vorbix {

// Whether `derived` is `base` with one of English's derivational suffixes,
// as English spells it: "darkness" of "dark", "winner" of "win" (the
// consonant doubled), "investigation" of "investigate" (the e dropped),
// "happiness" of "happy" (y as i), "ability" of "able", "importance" of
// "important", "decision" of "decide". Both lower-case ASCII letters; a
// reader of `derived` knows `base` in it. Prefixes ("unhappy") and changes
// of the stem ("speech" of "speak") are not suffixes.
bool IsSuffixDerivation(std::string_view derived, std::string_view base);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_DERIVATION_RULES_H_
