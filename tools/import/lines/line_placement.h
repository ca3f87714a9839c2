#ifndef VORBIX_TOOLS_IMPORT_LINES_LINE_PLACEMENT_H_
#define VORBIX_TOOLS_IMPORT_LINES_LINE_PLACEMENT_H_

#include <vector>

#include "tools/import/lines/line_kind.h"
#include "tools/import/lines/planned_line.h"

namespace vorbix {

// `lines` with `additions` made: the extended lines gain their entries and
// shown lines, and the added lines stand where their placement puts them.
// Every shown line's index, of the old lines and the new, is moved with the
// line it names.
void AddLines(std::vector<PlannedLine>& lines, LineAdditions additions);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_LINE_PLACEMENT_H_
