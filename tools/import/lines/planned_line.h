#ifndef VORBIX_TOOLS_IMPORT_LINES_PLANNED_LINE_H_
#define VORBIX_TOOLS_IMPORT_LINES_PLANNED_LINE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/import/dictd/dictd_index.h"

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
  // "≈ HEAD: TEXT", TEXT all that the other line shows: a word related to it
  // but not the same ("relationship": "≈ relation: ...").
  kRelatedLine,
  // "HEAD: TEXT", TEXT the first sense of all that the other line shows
  // (with " …" where more follows), joined to a part before it by " + "
  // rather than " | ": a compound shows its parts ("birthday": "birth: 1.
  // doğum … + day: 1. gün …").
  kPartLine,
};

// Another line (an index into the plan) whose text this one shows.
struct ShownLine {
  std::size_t line = 0;
  ShownAs as = ShownAs::kHeadAndEntries;
};

// One line of each list: the English text, and what makes the Turkish line:
// the flattened texts of `entries`, in this order, then those of `shown`.
// Which kind of line a line is: of the index, or of a kind of added line
// (LineKinds, in the order the plan runs them).
enum class LineOrigin : std::uint8_t {
  kIndex,
  kPrintedHead,
  kForm,
  kSpelling,
  kDerivation,
  kCompound,
  kHyphenated,
  kRelatedForm,
  kContraction,
  kApostrophe,
  kCapital,
};

struct PlannedLine {
  std::string english;
  std::vector<const IndexEntry*> entries;
  std::vector<ShownLine> shown;
  LineOrigin origin = LineOrigin::kIndex;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_PLANNED_LINE_H_
