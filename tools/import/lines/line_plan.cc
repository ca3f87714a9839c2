/*
 * Builds the list of lines in passes: first one line for each distinct headword of the index, then
 * each wanted kind of added line in a fixed order. Each kind plans against the list as the kinds
 * before it left it, and its additions are placed before the next one runs. The shared counts also
 * carry a decision from the forms to the later kinds.
 */
#include "tools/import/lines/line_plan.h"

#include <algorithm>
#include <unordered_map>

#include "tools/import/lines/apostrophe_lines.h"
#include "tools/import/lines/capital_lines.h"
#include "tools/import/lines/compound_lines.h"
#include "tools/import/lines/contraction_lines.h"
#include "tools/import/lines/derivation_lines.h"
#include "tools/import/lines/form_lines.h"
#include "tools/import/lines/hyphen_lines.h"
#include "tools/import/lines/line_placement.h"
#include "tools/import/lines/printed_head_lines.h"
#include "tools/import/lines/related_form_lines.h"
#include "tools/import/lines/spelling_lines.h"

namespace vorbix {
namespace {

// One line for each headword as indexed, with all its entries.
std::vector<PlannedLine> IndexedLines(const DictdIndex& index, LineCounts& counts) {
  std::vector<PlannedLine> lines;
  std::unordered_map<std::string_view, std::size_t> line_of;
  lines.reserve(index.words.size());
  line_of.reserve(index.words.size());
  for (const IndexEntry& entry : index.words) {
    // No text matches an empty line; the entry is reached, if at all,
    // through its printed head.
    if (entry.headword.empty()) continue;
    const auto [place, added] = line_of.try_emplace(entry.headword, lines.size());
    if (added) lines.push_back({entry.headword, {}, {}});
    // The lines keep pointers into `index.words`, so the index must outlive the plan and stay
    // unchanged.
    lines[place->second].entries.push_back(&entry);
  }
  // Counts lines, not surplus entries: a headword listed three times adds one.
  counts.headwords_merged = static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [](const PlannedLine& line) { return line.entries.size() > 1; }));
  return lines;
}

}  // namespace

LinePlan PlanLines(const DictdIndex& index, std::string_view data, const LineKinds& kinds) {
  const LineSources sources{index, data, kinds.morphology};
  // The related kinds use the morphology without testing it for null, so they are wanted only when
  // there is one.
  const bool related = kinds.related && kinds.morphology != nullptr;
  const struct {
    bool wanted;
    // Whether the kind adds to an English list only, as the forms tell it
    // (LineCounts::forms_planned, known once they ran).
    bool english_only;
    LineKind plan;
  } in_order[] = {
      {true, false, PlanPrintedHeadLines},
      {kinds.morphology != nullptr, false, PlanInflectedFormLines},
      {related, true, PlanSpellingLines},
      {related, true, PlanDerivationLines},
      {related, true, PlanCompoundLines},
      {related, true, PlanHyphenatedLines},
      {related, true, PlanRelatedFormLines},
      {kinds.contractions, false, PlanContractionLines},
      {kinds.apostrophes, false, PlanApostropheLines},
      {kinds.capitals, false, PlanCapitalLines},
  };
  LinePlan plan;
  plan.lines = IndexedLines(index, plan.counts);
  for (const auto& kind : in_order) {
    // Tested at each turn, not when the table is built, since `forms_planned` is set only when the
    // inflected forms run; they must stay ahead of the kinds marked `english_only`.
    if (!kind.wanted || (kind.english_only && !plan.counts.forms_planned)) continue;
    AddLines(plan.lines, kind.plan(plan.lines, sources, plan.counts));
  }
  // Read after the loop for the same reason.
  plan.counts.related_planned = related && plan.counts.forms_planned;
  return plan;
}

}  // namespace vorbix
