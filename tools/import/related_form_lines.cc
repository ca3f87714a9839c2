/*
 * Sets only the origin on a default-made result; the plan, the sources and the counts are ignored.
 */
#include "tools/import/related_form_lines.h"

namespace vorbix {

LineAdditions PlanRelatedFormLines(const std::vector<PlannedLine>&, const LineSources&,
                                   LineCounts&) {
  LineAdditions additions;
  additions.origin = LineOrigin::kRelatedForm;
  return additions;
}

}  // namespace vorbix
