#include "tools/import/line_plan.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "tools/import/form_lines.h"
#include "tools/import/printed_head.h"

namespace vorbix {
namespace {

// How many of the lines of `forms` come before a line of `form`: those whose
// form sorts before it or is the same. Bisection, written out because an
// index need not be sorted: there any place is as good, and none is lost.
std::size_t SortedPlace(const std::vector<std::string>& forms, const std::string& form) {
  // Lines before `low` go ahead of the new one, those from `high` on come after it. For "c" in a,
  // c, c, e the middle is 2, then 3, and the result is 3, behind both equals.
  std::size_t low = 0;
  std::size_t high = forms.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (forms[middle] <= form) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// `lines` with `added` placed where their forms sort among them (IndexForm()),
// each after the lines of the same form and, among those placed at one
// place, in the order of their forms; `earliest`, when given, holds for each
// added line the number of `lines` it must come after at least.
// `place_of_line`, when given, is told where each of `lines` went.
std::vector<PlannedLine> PlaceAmong(std::vector<PlannedLine> lines, std::vector<PlannedLine> added,
                                    std::vector<std::size_t>* place_of_line = nullptr,
                                    const std::vector<std::size_t>* earliest = nullptr) {
  if (place_of_line != nullptr) {
    place_of_line->resize(lines.size());
    std::iota(place_of_line->begin(), place_of_line->end(), std::size_t{0});
  }
  if (added.empty()) return lines;
  std::vector<std::string> forms;
  forms.reserve(lines.size());
  for (const PlannedLine& line : lines) forms.push_back(IndexForm(line.english));
  struct Place {
    std::size_t before;
    std::string form;
    std::size_t line;
  };
  std::vector<Place> places;
  places.reserve(added.size());
  for (std::size_t i = 0; i < added.size(); ++i) {
    std::string form = IndexForm(added[i].english);
    std::size_t before = SortedPlace(forms, form);
    if (earliest != nullptr) before = std::max(before, (*earliest)[i]);
    places.push_back({before, std::move(form), i});
  }
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    return std::tie(a.before, a.form) < std::tie(b.before, b.form);
  });

  std::vector<PlannedLine> placed;
  placed.reserve(lines.size() + added.size());
  auto next = places.begin();
  for (std::size_t i = 0; i <= lines.size(); ++i) {
    for (; next != places.end() && next->before == i; ++next) {
      placed.push_back(std::move(added[next->line]));
    }
    if (i == lines.size()) break;
    if (place_of_line != nullptr) (*place_of_line)[i] = placed.size();
    placed.push_back(std::move(lines[i]));
  }
  return placed;
}

void AddFormLines(LinePlan& plan, const EnglishMorphology& morphology) {
  FormLines forms = PlanFormLines(plan.lines, morphology);
  plan.one_word_lines = forms.one_word_lines;
  plan.english_words = forms.english_words;
  plan.forms_planned = IsEnglishList(forms);
  plan.forms_added = forms.added.size();
  plan.lines_extended = forms.extended.size();
  for (auto& [line, bases] : forms.extended) plan.lines[line].form_of = std::move(bases);
  std::vector<PlannedLine> added;
  std::vector<std::size_t> earliest;
  added.reserve(forms.added.size());
  earliest.reserve(forms.added.size());
  for (FormLines::Added& form : forms.added) {
    earliest.push_back(form.after);
    added.push_back({std::move(form.english), {}, std::move(form.bases)});
  }
  std::vector<std::size_t> place_of_line;
  plan.lines = PlaceAmong(std::move(plan.lines), std::move(added), &place_of_line, &earliest);
  for (PlannedLine& line : plan.lines) {
    for (std::size_t& base : line.form_of) base = place_of_line[base];
  }
}

}  // namespace

LinePlan PlanLines(const DictdIndex& index, std::string_view data,
                   const EnglishMorphology* morphology) {
  LinePlan plan;
  std::vector<PlannedLine> indexed;
  std::unordered_map<std::string_view, std::size_t> indexed_line_of;
  indexed.reserve(index.words.size());
  indexed_line_of.reserve(index.words.size());
  for (const IndexEntry& entry : index.words) {
    // No text matches an empty line; the entry is reached, if at all,
    // through its printed head below.
    if (entry.headword.empty()) continue;
    const auto [place, added] = indexed_line_of.try_emplace(entry.headword, indexed.size());
    if (added) indexed.push_back({entry.headword, {}, {}});
    indexed[place->second].entries.push_back(&entry);
  }
  plan.headwords_merged = static_cast<std::size_t>(
      std::count_if(indexed.begin(), indexed.end(),
                    [](const PlannedLine& line) { return line.entries.size() > 1; }));

  std::vector<PlannedLine> added;
  std::unordered_map<std::string, std::size_t> added_line_of;
  auto put = [&](const std::string& english, const IndexEntry* entry) {
    if (const auto found = indexed_line_of.find(english); found != indexed_line_of.end()) {
      indexed[found->second].entries.push_back(entry);
      return;
    }
    const auto [place, is_new] = added_line_of.try_emplace(english, added.size());
    if (is_new) added.push_back({english, {}, {}});
    added[place->second].entries.push_back(entry);
  };
  for (const IndexEntry& entry : index.words) {
    const std::string head = PrintedHead(data.substr(entry.offset, entry.length), entry.headword);
    if (head.empty()) continue;
    if (head != entry.headword) {
      ++plan.heads_restored;
      put(head, &entry);
    }
    const std::vector<std::string> alternatives = HeadAlternatives(head);
    plan.alternatives_split += alternatives.size();
    for (const std::string& alternative : alternatives) {
      if (alternative != entry.headword) put(alternative, &entry);
    }
  }

  plan.lines = PlaceAmong(std::move(indexed), std::move(added));
  if (morphology != nullptr) AddFormLines(plan, *morphology);
  return plan;
}

}  // namespace vorbix
