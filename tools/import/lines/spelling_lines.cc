#include "tools/import/lines/spelling_lines.h"

#include "tools/import/lines/text_index.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {

LineAdditions PlanSpellingLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                LineCounts& counts) {
  LineAdditions additions(LineOrigin::kSpelling);
  const TextIndex line_of(lines);
  // Pairs come sorted by the British spelling: one line for each, showing
  // each of its American spellings that a line holds.
  for (const SpellingPair& pair : sources.morphology->BritishSpellings()) {
    if (line_of.Find(pair.british)) continue;
    const std::optional<std::size_t> american = line_of.Find(pair.american);
    if (!american) continue;
    // A line of entries of its own shows them after its head ("honour":
    // "honor: ..."); a line that only shows others, as a form does
    // ("honors": "honor: ..."), shows what it shows, so that "honours" reads
    // as "honors" does and no head stands before another.
    const ShownLine shown{
        *american, lines[*american].entries.empty() ? ShownAs::kSameLine : ShownAs::kHeadAndLine};
    if (!additions.added.empty() && additions.added.back().english == pair.british) {
      additions.added.back().shown.push_back(shown);
      continue;
    }
    additions.added.push_back(
        {pair.british, {}, {shown}, line_of.AfterItsBeginnings(pair.british)});
  }
  counts.spellings_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
