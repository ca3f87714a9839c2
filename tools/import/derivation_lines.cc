/*
 * Returns a default LineAdditions with its origin set to derivation, whatever the arguments hold.
 */
#include "tools/import/derivation_lines.h"

namespace vorbix {

LineAdditions PlanDerivationLines(const std::vector<PlannedLine>&, const LineSources&,
                                  LineCounts&) {
  LineAdditions additions;
  additions.origin = LineOrigin::kDerivation;
  return additions;
}

}  // namespace vorbix
