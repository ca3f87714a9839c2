#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_LIVING_THINGS_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_LIVING_THINGS_H_

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/import/morphology/morphology_files.h"

namespace vorbix {

// The names of animals and plants that WordNet gives, and what kinds of
// thing each is: "honeybee" is a bee, "sunflower" a flower, "dragonfly" an
// odonate and "foxglove" a herb. The parts of such a name tell its meaning
// only where the last names its kind; "butter" + "fly" and "fox" + "glove"
// mislead.
class LivingThings {
 public:
  LivingThings() = default;

  // From the parsed data.noun, data.verb, data.adj and data.adv, in this
  // order: the words of one token (no '_') all of whose synsets are of
  // noun.animal or noun.plant, each with the words of the synsets above its
  // own, up to kKindLevels hypernyms up.
  static LivingThings FromData(const std::array<WordnetData, 4>& files);

  static constexpr int kKindLevels = 3;

  // Whether `word` (lower case) names a living thing only.
  bool IsName(std::string_view word) const;

  // Whether `head` names a kind that the living thing `word` is, or ends
  // one ("tree-frog": "frog"; "sandalwood": "wood" of "hardwood").
  bool IsKindOf(std::string_view word, std::string_view head) const;

 private:
  std::unordered_map<std::string, std::vector<std::string>> kinds_of_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_LIVING_THINGS_H_
