#ifndef VORBIX_TOOLS_IMPORT_LINES_DERIVATION_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_DERIVATION_LINES_H_

#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// Words that no line holds and that WordNet links as derivationally related
// to a one-word line, each showing that line's entry as a related word's
// ("relationship": "≈ relation: ...").
LineAdditions PlanDerivationLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                  LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_DERIVATION_LINES_H_
