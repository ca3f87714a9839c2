#ifndef VORBIX_TOOLS_IMPORT_LINES_HYPHEN_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_HYPHEN_LINES_H_

#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// Hyphenated words that no line holds ("well-known"): each shows the line of
// the same letters without the hyphens where there is one and WordNet lists
// no such word beside it, else its parts' entries, as a compound does.
LineAdditions PlanHyphenatedLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                  LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_HYPHEN_LINES_H_
