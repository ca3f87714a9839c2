#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_DERIVATIONS_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_DERIVATIONS_H_

#include <array>
#include <span>
#include <string>
#include <vector>

#include "tools/import/morphology/morphology_files.h"

namespace vorbix {

// A word and a word it is derived from: "relationship" and "relation".
struct Derivation {
  std::string derived;
  std::string base;

  friend bool operator==(const Derivation&, const Derivation&) = default;
  friend auto operator<=>(const Derivation&, const Derivation&) = default;
};

// The pairs of words that WordNet links as derivationally related forms
// (the '+' pointers of its synsets) where one, a word of lower-case letters,
// is the other with a suffix (IsSuffixDerivation()): the longer derived from
// the shorter. Links that are no suffix ("speech" and "speak") and links
// from the shorter word to the longer are left out.
class Derivations {
 public:
  Derivations() = default;

  // From the texts of data.noun, data.verb, data.adj and data.adv, in this
  // order. Throws ImportError naming the file and line of a malformed line
  // (ParseWordnetData()) and of a pointer to a synset or word that the data
  // do not hold.
  static Derivations Parse(const std::array<NamedText, 4>& data);
  // The same of the files parsed already (ParseWordnetData()), `data` naming
  // them in errors.
  static Derivations FromData(const std::array<WordnetData, 4>& files,
                              const std::array<NamedText, 4>& data);

  // Each pair once, by the derived word, then the base.
  std::span<const Derivation> All() const { return pairs_; }

 private:
  std::vector<Derivation> pairs_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_DERIVATIONS_H_
