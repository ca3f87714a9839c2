#ifndef VORBIX_TOOLS_IMPORT_LINE_PLAN_H_
#define VORBIX_TOOLS_IMPORT_LINE_PLAN_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/dictd_index.h"

namespace vorbix {

class EnglishMorphology;

// One line of each list: the English text, and the entries whose flattened
// texts, in this order, make the Turkish line.
struct PlannedLine {
  std::string english;
  std::vector<const IndexEntry*> entries;
  // The lines (indexes into the plan) of the words this line is a form of,
  // whose texts follow the line's own, each after its English text ("see:
  // ...").
  std::vector<std::size_t> form_of;
};

struct LinePlan {
  std::vector<PlannedLine> lines;
  // Headwords that the index lists more than once.
  std::size_t headwords_merged = 0;
  // Entries whose printed head differs from the indexed one.
  std::size_t heads_restored = 0;
  // Alternatives named by the heads that list several.
  std::size_t alternatives_split = 0;
  // Whether the forms were asked for and the list is English (FormLines).
  bool forms_planned = false;
  std::size_t one_word_lines = 0;
  std::size_t english_words = 0;
  // New lines of inflected forms, and lines that gained the text of a word
  // they are an irregular form of.
  std::size_t forms_added = 0;
  std::size_t lines_extended = 0;
};

// The lines for the words of `index`, whose texts lie in `data` (the ranges
// checked already).
//
// Each headword as indexed is one line holding all its entries, in the
// order the headwords first stand in the index, so that words typed without
// their punctuation ("aint") find what they always found. An entry whose
// printed head (PrintedHead()) differs from the indexed one is also on the
// line of that printed head ("ain't"), and on the line of each alternative
// the head lists (HeadAlternatives()). A line of the same text is one line:
// an alternative that is a headword of its own joins that headword's line,
// after its own entries.
//
// The lines the index does not hold stand where the index would sort them,
// by IndexForm(), after the lines of the same form: the first line that
// begins with a typed text is still the one it was, unless the text begins
// a printed head or an alternative that no line held before.
//
// With `morphology`, the inflected forms of the words (PlanFormLines()) are
// lines too, placed the same way after all the others of the same form, and
// irregular forms that are lines already gain the words they are forms of.
LinePlan PlanLines(const DictdIndex& index, std::string_view data,
                   const EnglishMorphology* morphology = nullptr);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINE_PLAN_H_
