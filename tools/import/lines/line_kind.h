#ifndef VORBIX_TOOLS_IMPORT_LINES_LINE_KIND_H_
#define VORBIX_TOOLS_IMPORT_LINES_LINE_KIND_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/dictd/dictd_index.h"
#include "tools/import/lines/planned_line.h"

namespace vorbix {

class EnglishMorphology;

// What one kind of added line makes of the lines planned before it. Indexes
// are into those lines; the plan moves them when it places the new lines.
struct LineAdditions {
  struct Added {
    std::string english;
    std::vector<const IndexEntry*> entries;
    std::vector<ShownLine> shown;
    // How many of the lines planned so far it must come after at least.
    std::size_t after = 0;
  };
  // Lines planned so far that gain more entries or shown lines, after
  // theirs.
  struct Extended {
    std::size_t line = 0;
    std::vector<const IndexEntry*> entries;
    std::vector<ShownLine> shown;
  };
  // Where the added lines go.
  enum class Placement {
    // Where the index sorts them (IndexForm()), after the lines of the same
    // form, and never before `after`; those at one place in the order of
    // their forms, those of one form shorter first.
    kSorted,
    // Right before line `after` of the lines planned so far (at the end for
    // their number), those at one place in the order given.
    kAtAfter,
  };

  // A plan of lines of one kind, made before any is added.
  explicit LineAdditions(LineOrigin kind, Placement where = Placement::kSorted)
      : placement(where), origin(kind) {}

  std::vector<Added> added;
  std::vector<Extended> extended;
  Placement placement;
  // The kind of the added lines.
  LineOrigin origin;
};

// What the import read, for the kinds that add lines from it.
struct LineSources {
  const DictdIndex& index;
  // The entries' texts, their ranges checked already.
  std::string_view data;
  // The English forms' data, when forms were asked for.
  const EnglishMorphology* morphology = nullptr;
};

// What the kinds tell the import's summary, each kind its own.
struct LineCounts {
  // Headwords that the index lists more than once, each now one line.
  std::size_t headwords_merged = 0;
  // Entries whose printed head differs from the indexed one, and the
  // alternatives named by heads that list several.
  std::size_t heads_restored = 0;
  std::size_t alternatives_split = 0;
  // Whether the forms were planned (the list is English: IsEnglishList()),
  // and what told: of the one-word lines, how many are English words.
  bool forms_planned = false;
  std::size_t one_word_lines = 0;
  std::size_t english_words = 0;
  // New lines of inflected forms, and lines that gained the text of a word
  // they are an irregular form of.
  std::size_t forms_added = 0;
  std::size_t lines_extended = 0;
  // Whether the list holds the words that English contractions are made of,
  // and the contractions added.
  bool contractions_planned = false;
  std::size_t contractions_added = 0;
  // Whether the words related to the list's were asked for, and the lines
  // of each kind: British spellings ("honour"), derivations
  // ("relationship"), closed compounds ("birthday"), hyphenated words
  // ("well-known"), and the inflected forms of all those ("birthdays").
  bool related_planned = false;
  std::size_t spellings_added = 0;
  std::size_t derivations_added = 0;
  std::size_t compounds_added = 0;
  std::size_t hyphenated_added = 0;
  std::size_t related_forms_added = 0;
  // Lines written with ’ for the ' of a line.
  std::size_t apostrophes_added = 0;
  // Lines written with a capital for the lower-case letter a line begins
  // with.
  std::size_t capitals_added = 0;
};

// One kind of added line: what it adds to `lines`, the lines planned so far
// (in list order), counted in `counts`.
using LineKind = LineAdditions (*)(const std::vector<PlannedLine>& lines,
                                   const LineSources& sources, LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_LINE_KIND_H_
