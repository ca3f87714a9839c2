/*
 * Returns default-made additions marked with the spelling origin, whatever plan, sources or counts
 * come in.
 */
#include "tools/import/spelling_lines.h"

namespace vorbix {

LineAdditions PlanSpellingLines(const std::vector<PlannedLine>&, const LineSources&, LineCounts&) {
  LineAdditions additions;
  additions.origin = LineOrigin::kSpelling;
  return additions;
}

}  // namespace vorbix
