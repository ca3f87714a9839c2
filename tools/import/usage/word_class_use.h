#ifndef VORBIX_TOOLS_IMPORT_USAGE_WORD_CLASS_USE_H_
#define VORBIX_TOOLS_IMPORT_USAGE_WORD_CLASS_USE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorbix {

// How often a word stands as a verb and as any other word class (noun,
// adjective, adverb) in WordNet's sense-tagged texts (the Semantic Concordance).
struct ClassUses {
  std::uint32_t verb = 0;
  std::uint32_t other = 0;

  friend bool operator==(const ClassUses&, const ClassUses&) = default;
};

// The file of WordNet's tag counts, in its database folder.
inline constexpr std::string_view kTagCountFile = "cntlist.rev";

// WordNet's tag counts, per word and word class, from its cntlist.rev.
class WordClassUse {
 public:
  // The file's lines: "SENSE_KEY SENSE_NUMBER TAG_COUNT", SENSE_KEY
  // "LEMMA%CLASS:..." with CLASS 1 (noun), 2 (verb), 3 (adjective), 4
  // (adverb) or 5 (adjective satellite). Throws ImportError naming `name` and
  // the line for a line in any other form, and when the file holds no line.
  static WordClassUse Parse(std::string_view bytes, std::string_view name);

  // The counts of `word` (lower case, words of a lemma joined by blanks or
  // underscores); none for a word the texts never tag (pronouns, articles,
  // prepositions: WordNet has no such classes).
  ClassUses Of(std::string_view word) const;

 private:
  std::unordered_map<std::string, ClassUses> uses_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_USAGE_WORD_CLASS_USE_H_
