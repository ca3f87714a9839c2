/*
 * Finds the text's line number in the English list, then reads the Turkish line of that number,
 * starting from a kept place where one passes its checks.
 */
#include "dictionary/index/placed_lookup.h"

#include "dictionary/index/line_places.h"
#include "dictionary/lookup.h"

namespace vorbix {

std::optional<std::string> LookUpWithPlaces(WordList& english, WordList& turkish,
                                            std::string_view text) {
  const std::optional<std::uint64_t> passed = FindEnglishLine(english, turkish, text);
  if (!passed) return std::nullopt;
  std::uint64_t to_skip = *passed;
  if (to_skip > 0) {
    const std::optional<LinePlaces> places = LinePlaces::Check(english, turkish);
    const std::optional<LinePlaces::Place> place = places ? places->Before(to_skip) : std::nullopt;
    if (place && turkish.SeekToLineStart(place->offset)) {
      to_skip -= place->line;
    } else if (place) {
      // Not a line's start after all: from the first byte, as the scan.
      turkish.Open();
    }
  }
  turkish.SkipLines(to_skip);
  return turkish.ReadLine();
}

}  // namespace vorbix
