#ifndef VORBIX_TOOLS_IMPORT_LINES_RELATED_FORM_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_RELATED_FORM_LINES_H_

#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// The inflected forms of the lines the related kinds added ("birthdays",
// "relationships"), and of the forms that WordNet lists as words of their
// own ("findings", of the noun "finding", which shows find's entry), each
// showing that line after its headword.
LineAdditions PlanRelatedFormLines(const std::vector<PlannedLine>& lines,
                                   const LineSources& sources, LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_RELATED_FORM_LINES_H_
