/*
 * Resolves WordNet's derivation pointers into a sorted list of word pairs, each with the derived
 * word first. A pointer may lead from one part of speech to another, so all four texts are parsed
 * before the first pointer is followed. The suffix rules then decide which end is the derived
 * word, or drop the link.
 */
#include "tools/import/morphology/derivations.h"

#include <algorithm>
#include <string_view>

#include "tools/import/files/import_error.h"
#include "tools/import/morphology/derivation_rules.h"

namespace vorbix {
namespace {

// In the order of the four files, so that a letter's index here is also its file's index.
constexpr char kPartOfSpeech[4] = {'n', 'v', 'a', 'r'};

// `part` must be one of the four letters: 'a' gives 2, while an unlisted one would give 4, past
// the last file.
std::size_t FileOfPart(char part) {
  return static_cast<std::size_t>(std::find(kPartOfSpeech, kPartOfSpeech + 4, part) -
                                  kPartOfSpeech);
}

// The synset of `data` at `offset`, if there is one.
const WordnetData::Synset* SynsetAt(const WordnetData& data, std::uint32_t offset) {
  // The binary search relies on synsets in ascending order of offset.
  const auto found = std::lower_bound(
      data.synsets.begin(), data.synsets.end(), offset,
      [](const WordnetData::Synset& synset, std::uint32_t at) { return synset.offset < at; });
  return found != data.synsets.end() && found->offset == offset ? &*found : nullptr;
}

}  // namespace

Derivations Derivations::Parse(const std::array<NamedText, 4>& data) {
  std::array<WordnetData, 4> files;
  for (std::size_t i = 0; i < 4; ++i) {
    files[i] = ParseWordnetData(data[i].bytes, kPartOfSpeech[i], data[i].name);
  }
  return FromData(files, data);
}

Derivations Derivations::FromData(const std::array<WordnetData, 4>& files,
                                  const std::array<NamedText, 4>& data) {
  Derivations derivations;
  for (std::size_t i = 0; i < 4; ++i) {
    for (const WordnetData::Derivation& pointer : files[i].derivations) {
      const WordnetData& target_file = files[FileOfPart(pointer.target_part)];
      const WordnetData::Synset* target = SynsetAt(target_file, pointer.target_offset);
      // Word numbers count from 0: a synset of 3 words takes 0 to 2. This must come before the
      // lookup in `words`, where a larger number would reach another synset's word.
      if (target == nullptr || pointer.target_word >= target->word_count) {
        throw ImportError(ErrorAt(data[i].name, pointer.line,
                                  "a derivation pointer to a synset or word that " +
                                      data[FileOfPart(pointer.target_part)].name +
                                      " does not hold"));
      }
      // A file's words lie in one array: with `first_word` 10, word 2 of the synset is
      // `words[12]`.
      const WordnetData::Synset& source = files[i].synsets[pointer.synset];
      const std::string_view from = files[i].words[source.first_word + pointer.source_word];
      const std::string_view to = target_file.words[target->first_word + pointer.target_word];
      // The pointer may start at either end, so both directions are tried; at most one holds, as a
      // derived word must be longer than its base.
      if (IsSuffixDerivation(from, to)) {
        derivations.pairs_.push_back({std::string(from), std::string(to)});
      } else if (IsSuffixDerivation(to, from)) {
        derivations.pairs_.push_back({std::string(to), std::string(from)});
      }
    }
  }
  // Words linked from both sides, or in several synsets, give equal pairs; sorting brings these
  // together, as std::unique drops only adjacent ones.
  std::sort(derivations.pairs_.begin(), derivations.pairs_.end());
  derivations.pairs_.erase(std::unique(derivations.pairs_.begin(), derivations.pairs_.end()),
                           derivations.pairs_.end());
  return derivations;
}

}  // namespace vorbix
