/*
 * Gathers, from the glosses of the parsed synsets, each token that a word of the same synset
 * begins with. Word and token are joined into one string, so a lookup builds the same key and
 * searches a single set.
 */
#include "tools/import/morphology/glossed_beginnings.h"

#include <algorithm>

namespace vorbix {
namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsLower(c) || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string GlossedBeginningKey(std::string_view word, std::string_view beginning) {
  std::string key(word);
  key += ' ';
  key += beginning;
  return key;
}

std::unordered_set<std::string> GlossedBeginnings(const std::array<WordnetData, 4>& files) {
  std::unordered_set<std::string> glossed;
  for (const WordnetData& file : files) {
    for (const WordnetData::Synset& synset : file.synsets) {
      // Without a quotation mark find() gives npos, and substr() keeps the whole gloss.
      const std::string_view gloss = synset.gloss.substr(0, synset.gloss.find('"'));
      for (std::size_t w = 0; w < synset.word_count; ++w) {
        const std::string_view word = file.words[synset.first_word + w];
        if (word.size() <= kShortestGlossedBeginning ||
            !std::all_of(word.begin(), word.end(), IsLower)) {
          continue;
        }
        for (std::size_t at = 0; at < gloss.size();) {
          std::size_t end = at;
          while (end < gloss.size() && IsLower(gloss[end])) ++end;
          const std::string_view token = gloss.substr(at, end - at);
          // A word of the gloss, not the tail of a longer one.
          const bool starts = at == 0 || !IsLetter(gloss[at - 1]);
          if (starts && token.size() >= kShortestGlossedBeginning && token.size() < word.size() &&
              word.starts_with(token)) {
            glossed.insert(GlossedBeginningKey(word, token));
          }
          // An empty token means a character that is no lower-case letter, stepped over so that
          // the loop moves on. "Post" leaves the token "ost", which `starts` refuses, as a letter
          // stands before it.
          at = end == at ? at + 1 : end;
        }
      }
    }
  }
  return glossed;
}

}  // namespace vorbix
