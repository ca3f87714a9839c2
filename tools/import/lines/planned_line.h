#ifndef VORBIX_TOOLS_IMPORT_LINES_PLANNED_LINE_H_
#define VORBIX_TOOLS_IMPORT_LINES_PLANNED_LINE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/import/dictd/dictd_index.h"

namespace vorbix {

// How a line shows the text of another line, after its own entries. Where
// the other line begins with a pronunciation, HEAD below is followed by it
// ("took": "take /tˈeɪk/: ...").
enum class ShownAs {
  // "HEAD: TEXT", TEXT the other line's own entries: a form shows the word it
  // comes from ("books": "book: ...").
  kHeadAndEntries,
  // "HEAD: TEXT", TEXT all that the other line shows: a British spelling
  // shows what its American one, typed whole, shows ("honour": "honor:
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
  // As kPartLine, for the first part of a closed compound that is the word
  // its letters spell rather than a prefix they spell too ("post" of
  // "postmaster", a post office's: not the "post-" of "postwar").
  kWordPartLine,
  // "HEAD: SENSE", SENSE the first sense of the other line's first entry, and
  // of the word it is a form of where that entry only points there ("is":
  // "be: 1. olmak …"), short enough that a contraction's line shows each of
  // its words within its first lines.
  kWordSense,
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
