#ifndef VORBIX_TOOLS_IMPORT_LINES_LINE_TEXTS_H_
#define VORBIX_TOOLS_IMPORT_LINES_LINE_TEXTS_H_

#include <string>
#include <string_view>
#include <vector>

#include "tools/import/lines/planned_line.h"

namespace vorbix {

// The Turkish line of each of `lines`, whose entries' texts lie in `data`:
// the line's own entries, flattened (FlattenEntryText()), then what each of
// its shown lines gives (ShownAs), all joined by " | " (JoinEntryTexts()).
// A shown line that gives nothing (a form of a word whose entries are all
// empty) adds no part.
std::vector<std::string> TurkishLines(const std::vector<PlannedLine>& lines, std::string_view data);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_LINE_TEXTS_H_
