#ifndef VORBIX_TOOLS_IMPORT_LINES_COPY_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_COPY_LINES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// A way of writing a line otherwise: `rewrite` gives the other writing of a
// text, or nothing when it has none; `key` gives, for a text written that
// way, its beginning up to and with the first place the writing changes
// (for a text not written that way, nothing).
struct Rewriting {
  std::optional<std::string> (*rewrite)(std::string_view english);
  std::optional<std::string_view> (*key)(std::string_view english);
};

// For each line whose text `rewriting` writes otherwise, where no line holds
// that text, a line of it showing all that the line shows. It stands right
// after the line, and after every line that had that writing of its own and
// the same key ("Turkey" before the copy of every line in "t"): a text of
// the other writing finds, prefix by prefix, what the text it comes from
// finds, unless the dictionary's own lines of that writing begin with it,
// which come first. But it stands before the first of those whose text is
// longer and begins with its own: typed whole, the text finds its copy
// ("Books" before "Books like this …"), and so does a text that is no line
// and that both begin with ("Boo"); only a line that its text begins with
// and that stands after that one (in an index out of order) comes first
// still, and finds what it found. The other lines find what they found,
// since no text of theirs begins a new one.
LineAdditions PlanCopyLines(const std::vector<PlannedLine>& lines, const Rewriting& rewriting,
                            LineOrigin origin);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_COPY_LINES_H_
