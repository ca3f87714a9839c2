#include "tools/import/hyphen_lines.h"

namespace vorbix {

LineAdditions PlanHyphenatedLines(const std::vector<PlannedLine>&, const LineSources&,
                                  LineCounts&) {
  LineAdditions additions;
  additions.origin = LineOrigin::kHyphenated;
  return additions;
}

}  // namespace vorbix
