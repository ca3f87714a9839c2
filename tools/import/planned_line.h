#ifndef VORBIX_TOOLS_IMPORT_PLANNED_LINE_H_
#define VORBIX_TOOLS_IMPORT_PLANNED_LINE_H_

#include <cstddef>
#include <string>
#include <vector>

#include "tools/import/dictd_index.h"

namespace vorbix {

// How a line shows the text of another line, after its own entries.
enum class ShownAs {
  // "HEAD: TEXT", TEXT the other line's own entries: a form shows the word it
  // comes from ("books": "book: ...").
  kHeadAndEntries,
  // "HEAD: TEXT", TEXT all that the other line shows: a contraction shows
  // what each of its words, typed whole, shows ("don't": "do: ... | not:
  // ...").
  kHeadAndLine,
  // All that the other line shows, byte for byte, and nothing else: the same
  // word written otherwise ("Books" as "books", "don’t" as "don't").
  kSameLine,
};

// Another line (an index into the plan) whose text this one shows.
struct ShownLine {
  std::size_t line = 0;
  ShownAs as = ShownAs::kHeadAndEntries;
};

// One line of each list: the English text, and what makes the Turkish line:
// the flattened texts of `entries`, in this order, then those of `shown`.
struct PlannedLine {
  std::string english;
  std::vector<const IndexEntry*> entries;
  std::vector<ShownLine> shown;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_PLANNED_LINE_H_
