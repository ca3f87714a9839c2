/*
 * Plans lines for hyphenated lemmas that the list lacks, each pointing either at the line of the
 * joined word or at the lines of its parts, and skips a word that has neither.
 */
#include "tools/import/hyphen_lines.h"

#include <algorithm>

#include "tools/import/morphology/english_morphology.h"
#include "tools/import/text_index.h"

namespace vorbix {

LineAdditions PlanHyphenatedLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                  LineCounts& counts) {
  LineAdditions additions;
  additions.origin = LineOrigin::kHyphenated;
  if (sources.morphology == nullptr || !counts.forms_planned) return additions;
  const TextIndex line_of(lines);
  for (const std::string& word : sources.morphology->HyphenatedLemmas()) {
    if (line_of.Find(word)) continue;
    LineAdditions::Added added{word, {}, {}, line_of.AfterItsBeginnings(word)};
    std::string joined = word;
    joined.erase(std::remove(joined.begin(), joined.end(), '-'), joined.end());
    if (const std::optional<std::size_t> same = line_of.Find(joined)) {
      // The dictionary writes it without its hyphens ("wellknown").
      added.shown.push_back({*same, ShownAs::kSameLine});
    } else {
      // For "well-known" the parts are [0, 4) and [5, 10); `at` then becomes 11 and ends the loop.
      // With `<=`, an empty part after a final hyphen is looked up too.
      for (std::size_t at = 0; at <= word.size();) {
        const std::size_t end = std::min(word.find('-', at), word.size());
        const std::optional<std::size_t> part = line_of.Find(word.substr(at, end - at));
        if (!part) {
          // One part without a line rejects the word: clearing those already found makes the check
          // below skip it.
          added.shown.clear();
          break;
        }
        added.shown.push_back({*part, ShownAs::kPartLine});
        at = end + 1;
      }
      if (added.shown.empty()) continue;
    }
    additions.added.push_back(std::move(added));
  }
  counts.hyphenated_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
