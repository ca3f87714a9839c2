#include "dictionary/lookup.h"

#include "dictionary/word_lists.h"

namespace vorbix {

std::optional<std::uint64_t> FindEnglishLine(WordList& english, WordList& turkish,
                                             std::string_view text) {
  english.Open();
  turkish.Open();
  RefuseBrokenImport(english, turkish);
  // An empty text matches no line, so there is nothing to scan for.
  if (text.empty()) return std::nullopt;
  return english.FindLineStartingWith(text);
}

std::optional<std::string> LookUp(WordList& english, WordList& turkish, std::string_view text) {
  const std::optional<std::uint64_t> passed = FindEnglishLine(english, turkish, text);
  if (!passed) return std::nullopt;
  turkish.SkipLines(*passed);
  return turkish.ReadLine();
}

}  // namespace vorbix
