#include "tools/import/lines/related_form_lines.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "tools/import/lines/text_index.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {

LineAdditions PlanRelatedFormLines(const std::vector<PlannedLine>& lines,
                                   const LineSources& sources, LineCounts& counts) {
  LineAdditions additions(LineOrigin::kRelatedForm);
  const TextIndex line_of(lines);
  std::unordered_map<std::string, std::size_t> added_of_form;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineOrigin origin = lines[i].origin;
    // A form that WordNet lists as a word of its own has forms of its own
    // ("finding", a noun: "findings").
    const bool word_of_its_own =
        origin == LineOrigin::kForm && sources.morphology->IsEnglishLemma(lines[i].english);
    if (origin != LineOrigin::kDerivation && origin != LineOrigin::kCompound &&
        origin != LineOrigin::kHyphenated && !word_of_its_own) {
      continue;
    }
    for (WordForm& form : sources.morphology->FormsOf(lines[i].english)) {
      if (line_of.Find(form.text)) continue;
      // A form of two such words ("lives" of "life" and "live") shows both,
      // in list order, as lines are taken in it.
      const auto [place, is_new] = added_of_form.try_emplace(form.text, additions.added.size());
      if (is_new) {
        const std::size_t after = line_of.AfterItsBeginnings(form.text);
        additions.added.push_back({std::move(form.text), {}, {}, after});
      }
      additions.added[place->second].shown.push_back({i, ShownAs::kHeadAndLine});
    }
  }
  counts.related_forms_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
