#ifndef VORBIX_TOOLS_IMPORT_LINES_APOSTROPHE_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_APOSTROPHE_LINES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// `english` with each ' written ’ (U+2019), when it holds a ' and no ’;
// nothing otherwise.
std::optional<std::string> WithTypographicApostrophes(std::string_view english);

// Text copied from a web page or a word processor writes "don’t" and
// "o’clock" with ’, and a dictionary with '. So each line that holds a '
// gains a line written with ’, showing all that the line shows
// (PlanCopyLines()), where no line holds that text.
LineAdditions PlanApostropheLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                  LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_APOSTROPHE_LINES_H_
