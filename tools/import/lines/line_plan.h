#ifndef VORBIX_TOOLS_IMPORT_LINES_LINE_PLAN_H_
#define VORBIX_TOOLS_IMPORT_LINES_LINE_PLAN_H_

#include <string_view>
#include <vector>

#include "tools/import/dictd/dictd_index.h"
#include "tools/import/lines/line_kind.h"
#include "tools/import/lines/line_texts.h"
#include "tools/import/lines/planned_line.h"

namespace vorbix {

class EnglishMorphology;

struct LinePlan {
  std::vector<PlannedLine> lines;
  LineCounts counts;
};

// Which kinds of added line the plan makes, besides the printed heads and
// their alternatives, which it always makes.
struct LineKinds {
  // The inflected forms, from this morphology (none without).
  const EnglishMorphology* morphology = nullptr;
  // The words related to the list's (spellings, derivations, compounds,
  // hyphenated words, and their forms): only with the morphology.
  bool related = true;
  bool contractions = true;
  bool apostrophes = true;
  bool capitals = true;
  // How the Turkish lines are made: not a kind of line, but asked for with
  // them.
  TextOptions text = {};
};

// The lines for the words of `index`, whose texts lie in `data` (the ranges
// checked already).
//
// Each headword as indexed is one line holding all its entries, in the
// order the headwords first stand in the index, so that words typed without
// their punctuation ("aint") find what they always found. Then each kind of
// added line, in this order, adds its lines to those before it:
//
// 1. the printed heads and their alternatives (PlanPrintedHeadLines());
// 2. the inflected forms (PlanInflectedFormLines());
// 3. British spellings (PlanSpellingLines());
// 4. derivations (PlanDerivationLines());
// 5. closed compounds (PlanCompoundLines());
// 6. hyphenated words (PlanHyphenatedLines());
// 7. the forms of the lines of 4 to 6 (PlanRelatedFormLines());
// 8. the contractions (PlanContractionLines());
// 9. the ’ spellings of lines with ' (PlanApostropheLines());
// 10. the capitals (PlanCapitalLines()).
//
// Kinds 3 to 7 run only with the morphology, and only on a list that the
// forms found English (LineCounts::forms_planned), so that they need not
// ask.
//
// A kind adds a line only where no line holds its text, and places it so
// that every text finds the line it found before, unless it begins the new
// line; the later kinds take the lines of the earlier ones as their own
// ("Books" of "books", "Don’t" of "don’t").
LinePlan PlanLines(const DictdIndex& index, std::string_view data, const LineKinds& kinds = {});

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_LINE_PLAN_H_
