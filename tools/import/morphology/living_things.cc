/*
 * Builds a table from the lower-cased names of animals and plants to the words of the synsets
 * above them, and answers lookups in it. FromData() gathers candidates from the noun synsets,
 * strikes out those that other synsets use, then climbs the hypernyms of the rest. It relies on
 * noun synsets that ascend by offset and on hypernyms in synset order, as ParseWordnetData()
 * leaves them.
 */
#include "tools/import/morphology/living_things.h"

#include <algorithm>
#include <cstdint>

namespace vorbix {
namespace {

constexpr std::uint8_t kAnimals = 5;
constexpr std::uint8_t kPlants = 20;

std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

LivingThings LivingThings::FromData(const std::array<WordnetData, 4>& files) {
  const WordnetData& nouns = files[0];
  // The one-token words of the living things' synsets, and those synsets;
  // then every word with a synset of anything else is left out.
  std::unordered_map<std::string_view, std::vector<std::size_t>> synsets_of;
  for (std::size_t s = 0; s < nouns.synsets.size(); ++s) {
    const WordnetData::Synset& synset = nouns.synsets[s];
    if (synset.lex_file != kAnimals && synset.lex_file != kPlants) continue;
    for (std::size_t w = 0; w < synset.word_count; ++w) {
      const std::string_view word = nouns.words[synset.first_word + w];
      if (word.find('_') == std::string_view::npos) synsets_of[word].push_back(s);
    }
  }
  // A pass of its own, after all candidates are gathered: the synset that rules a word out may
  // stand before or after the living one, or in another of the files.
  for (std::size_t file = 0; file < files.size(); ++file) {
    for (const WordnetData::Synset& synset : files[file].synsets) {
      if (file == 0 && (synset.lex_file == kAnimals || synset.lex_file == kPlants)) continue;
      for (std::size_t w = 0; w < synset.word_count; ++w) {
        synsets_of.erase(files[file].words[synset.first_word + w]);
      }
    }
  }
  // The synset at `offset`, and the hypernyms of synset `s`, of the sorted
  // lists.
  auto at_offset = [&nouns](std::uint32_t offset) {
    // Pointers name their target by offset, while the levels hold indexes of synsets. The size of
    // the list stands for an offset that no synset has.
    const auto found = std::lower_bound(
        nouns.synsets.begin(), nouns.synsets.end(), offset,
        [](const WordnetData::Synset& synset, std::uint32_t at) { return synset.offset < at; });
    return found != nouns.synsets.end() && found->offset == offset
               ? static_cast<std::size_t>(found - nouns.synsets.begin())
               : nouns.synsets.size();
  };
  auto hypernyms_of = [&nouns](std::size_t s) {
    // Only the synset field is compared, so the 0 is a filler and the range holds every hypernym
    // of `s`.
    return std::equal_range(nouns.hypernyms.begin(), nouns.hypernyms.end(),
                            WordnetData::Hypernym{s, 0},
                            [](const WordnetData::Hypernym& a, const WordnetData::Hypernym& b) {
                              return a.synset < b.synset;
                            });
  };
  LivingThings things;
  for (const auto& [word, synsets] : synsets_of) {
    // Made before the climb, so that a name without hypernyms still has an entry for IsName() to
    // find. Names that differ only in case share one list.
    std::vector<std::string>& kinds = things.kinds_of_[Lower(word)];
    std::vector<std::size_t> level = synsets;
    // Each round replaces the level by its parents; the bound also ends the climb if the pointers
    // form a circle.
    for (int up = 0; up < kKindLevels && !level.empty(); ++up) {
      std::vector<std::size_t> next;
      for (const std::size_t s : level) {
        const auto [first, last] = hypernyms_of(s);
        for (auto hypernym = first; hypernym != last; ++hypernym) {
          const std::size_t kind = at_offset(hypernym->target_offset);
          if (kind == nouns.synsets.size()) continue;
          next.push_back(kind);
          const WordnetData::Synset& synset = nouns.synsets[kind];
          for (std::size_t w = 0; w < synset.word_count; ++w) {
            kinds.push_back(Lower(nouns.words[synset.first_word + w]));
          }
        }
      }
      level = std::move(next);
    }
  }
  return things;
}

bool LivingThings::IsName(std::string_view word) const {
  return kinds_of_.contains(std::string(word));
}

bool LivingThings::IsKindOf(std::string_view word, std::string_view head) const {
  const auto found = kinds_of_.find(std::string(word));
  if (found == kinds_of_.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [head](const std::string& kind) { return kind.ends_with(head); });
}

}  // namespace vorbix
