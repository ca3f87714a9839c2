#ifndef VORBIX_TOOLS_IMPORT_MORPHOLOGY_GLOSSED_BEGINNINGS_H_
#define VORBIX_TOOLS_IMPORT_MORPHOLOGY_GLOSSED_BEGINNINGS_H_

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "tools/import/morphology/morphology_files.h"

namespace vorbix {

// The beginnings of WordNet's words that their own glosses use as words:
// "postmaster" is "the person in charge of a post office", so its "post" is
// the noun, not the prefix of "postwar"; "sexpot" names "sex". A closed
// compound whose gloss uses its first part so means that word, whatever
// prefix the letters also spell.
class GlossedBeginnings {
 public:
  GlossedBeginnings() = default;

  // From the parsed data.noun, data.verb, data.adj and data.adv: for each
  // word of plain lower-case letters of a synset, the words of its gloss
  // (before its examples, which quote the word itself) of kShortest letters
  // or more that it begins with.
  static GlossedBeginnings FromData(const std::array<WordnetData, 4>& files);

  static constexpr std::size_t kShortest = 3;

  // Whether a gloss of `word` uses `beginning`, which `word` begins with, as
  // a word.
  bool Names(std::string_view word, std::string_view beginning) const;

 private:
  // "WORD BEGINNING".
  std::unordered_set<std::string> named_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_MORPHOLOGY_GLOSSED_BEGINNINGS_H_
