/*
 * Returns a default LineAdditions with its origin set to compound, whatever the arguments hold.
 */
#include "tools/import/compound_lines.h"

namespace vorbix {

LineAdditions PlanCompoundLines(const std::vector<PlannedLine>&, const LineSources&, LineCounts&) {
  LineAdditions additions;
  additions.origin = LineOrigin::kCompound;
  return additions;
}

}  // namespace vorbix
