#ifndef VORBIX_TOOLS_IMPORT_LINES_COMPOUND_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_COMPOUND_LINES_H_

#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// Closed compounds that no line holds and that the word lists name, each
// showing the entries of its two parts ("birthday": "birth: ... + day:
// ...").
LineAdditions PlanCompoundLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_COMPOUND_LINES_H_
