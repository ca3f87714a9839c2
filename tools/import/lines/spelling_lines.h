#ifndef VORBIX_TOOLS_IMPORT_LINES_SPELLING_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_SPELLING_LINES_H_

#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// British spellings that no line holds, each showing the entry of its
// American spelling ("honour": "honor: ..."), with their forms ("honours").
LineAdditions PlanSpellingLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_SPELLING_LINES_H_
