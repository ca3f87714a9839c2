#ifndef VORBIX_TOOLS_IMPORT_LINES_PRINTED_HEAD_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_PRINTED_HEAD_LINES_H_

#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// The heads as the entries print them, where they differ from the indexed
// ones (PrintedHead(): "ain't" for "aint"), and the alternatives each head
// lists (HeadAlternatives(): "agouty" in "agouti, agouty"): each is a line
// holding the entries that name it, or joins the line of the same text,
// after that line's own entries. New lines stand where the index sorts
// them.
LineAdditions PlanPrintedHeadLines(const std::vector<PlannedLine>& lines,
                                   const LineSources& sources, LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_PRINTED_HEAD_LINES_H_
