/*
 * Goes through the morphology's derivation pairs one derived word at a time and plans a line for
 * each word that `lines` lacks, provided at least one of its bases has a line with entries of its
 * own.
 */
#include "tools/import/lines/derivation_lines.h"

#include <algorithm>
#include <span>

#include "tools/import/lines/text_index.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {

LineAdditions PlanDerivationLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                  LineCounts& counts) {
  LineAdditions additions(LineOrigin::kDerivation);
  const TextIndex line_of(lines);
  const std::span<const Derivation> pairs = sources.morphology->derivations().All();
  for (auto first = pairs.begin(); first != pairs.end();) {
    const std::string& derived = first->derived;
    // Pairs of one derived word must be adjacent: `line_of` does not learn of the lines added
    // here, so a word split over two runs would be added twice.
    const auto last = std::find_if(
        first, pairs.end(), [&derived](const Derivation& pair) { return pair.derived != derived; });
    if (!line_of.Find(derived)) {
      LineAdditions::Added added{derived, {}, {}, 0};
      for (; first != last; ++first) {
        // The base's own line, not a line that shows another's entry (a
        // form): "≈ left" would not be the political word's.
        const std::optional<std::size_t> base = line_of.Find(first->base);
        if (base && !lines[*base].entries.empty()) {
          added.shown.push_back({*base, ShownAs::kRelatedLine});
        }
      }
      if (!added.shown.empty()) {
        // List order, whatever order the pairs came in.
        std::sort(added.shown.begin(), added.shown.end(),
                  [](const ShownLine& a, const ShownLine& b) { return a.line < b.line; });
        added.after = line_of.AfterItsBeginnings(derived);
        additions.added.push_back(std::move(added));
      }
    }
    // Also passes over the pairs of a word that already has a line, which the inner loop never
    // touched.
    first = last;
  }
  counts.derivations_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
