#include "tools/import/morphology/glossed_beginnings.h"

#include <algorithm>

namespace vorbix {
namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsLower(c) || (c >= 'A' && c <= 'Z'); }

std::string Key(std::string_view word, std::string_view beginning) {
  std::string key(word);
  key += ' ';
  key += beginning;
  return key;
}

}  // namespace

GlossedBeginnings GlossedBeginnings::FromData(const std::array<WordnetData, 4>& files) {
  GlossedBeginnings glossed;
  for (const WordnetData& file : files) {
    for (const WordnetData::Synset& synset : file.synsets) {
      const std::string_view gloss = synset.gloss.substr(0, synset.gloss.find('"'));
      for (std::size_t w = 0; w < synset.word_count; ++w) {
        const std::string_view word = file.words[synset.first_word + w];
        if (word.size() <= kShortest || !std::all_of(word.begin(), word.end(), IsLower)) continue;
        for (std::size_t at = 0; at < gloss.size();) {
          std::size_t end = at;
          while (end < gloss.size() && IsLower(gloss[end])) ++end;
          const std::string_view token = gloss.substr(at, end - at);
          // A word of the gloss, not the tail of a longer one.
          const bool starts = at == 0 || !IsLetter(gloss[at - 1]);
          if (starts && token.size() >= kShortest && token.size() < word.size() &&
              word.starts_with(token)) {
            glossed.named_.insert(Key(word, token));
          }
          at = end == at ? at + 1 : end;
        }
      }
    }
  }
  return glossed;
}

bool GlossedBeginnings::Names(std::string_view word, std::string_view beginning) const {
  return named_.contains(Key(word, beginning));
}

}  // namespace vorbix
