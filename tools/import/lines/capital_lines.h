#ifndef VORBIX_TOOLS_IMPORT_LINES_CAPITAL_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_CAPITAL_LINES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// `english` with its first letter in upper case, when it begins with a
// lower-case letter of ASCII or Latin-1 ("book": "Book", "éclair":
// "Éclair"); nothing otherwise.
std::optional<std::string> Capitalized(std::string_view english);

// A reader types a word as the text shows it, with a capital at a
// sentence's start or in a name ("Books", "English", "I"), and the lookup
// tells capitals apart. So each line that begins with a lower-case letter
// gains a line of the same text with that letter in upper case, showing all
// that the line shows (PlanCopyLines()), where no line holds that text: a
// dictionary's own "Turkey" stays, and comes first, but "Books" typed whole
// shows what "books" shows, not the dictionary's own "Books like this …".
LineAdditions PlanCapitalLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                               LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_CAPITAL_LINES_H_
