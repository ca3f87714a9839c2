/*
 * Decides which English lines the lists get, in which order, and which entries stand on each.
 * PlanLines() first gathers the indexed headwords, then reads every entry's printed head for
 * further spellings, and last merges the lines this adds among the indexed ones, whose own order
 * never changes. The plan points into the index, which must outlive it unchanged.
 */
#include "tools/import/line_plan.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>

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

}  // namespace

LinePlan PlanLines(const DictdIndex& index, std::string_view data) {
  LinePlan plan;
  std::vector<PlannedLine> indexed;
  // The keys are views of the headwords inside index.words, so nothing is copied.
  std::unordered_map<std::string_view, std::size_t> indexed_line_of;
  indexed.reserve(index.words.size());
  indexed_line_of.reserve(index.words.size());
  for (const IndexEntry& entry : index.words) {
    // If the headword is known, `place` leads to its first line and the size passed here goes
    // unused.
    const auto [place, added] = indexed_line_of.try_emplace(entry.headword, indexed.size());
    if (added) indexed.push_back({entry.headword, {}});
    indexed[place->second].entries.push_back(&entry);
  }
  plan.headwords_merged = static_cast<std::size_t>(
      std::count_if(indexed.begin(), indexed.end(),
                    [](const PlannedLine& line) { return line.entries.size() > 1; }));

  std::vector<PlannedLine> added;
  std::unordered_map<std::string, std::size_t> added_line_of;
  // Looks among the indexed lines first, then among the added ones, so one text never gets two
  // lines.
  auto put = [&](const std::string& english, const IndexEntry* entry) {
    if (const auto found = indexed_line_of.find(english); found != indexed_line_of.end()) {
      indexed[found->second].entries.push_back(entry);
      return;
    }
    const auto [place, is_new] = added_line_of.try_emplace(english, added.size());
    if (is_new) added.push_back({english, {}});
    added[place->second].entries.push_back(entry);
  };
  // A second pass, because put() needs all indexed headwords known: an alternative may be a
  // headword further down. It also makes a line's own entries come before those that join it.
  for (const IndexEntry& entry : index.words) {
    // substr() throws std::out_of_range if the offset lies beyond the data, hence the need for
    // ranges checked beforehand.
    const std::string head = PrintedHead(data.substr(entry.offset, entry.length), entry.headword);
    if (head.empty()) continue;
    if (head != entry.headword) {
      ++plan.heads_restored;
      put(head, &entry);
    }
    const std::vector<std::string> alternatives = HeadAlternatives(head);
    plan.alternatives_split += alternatives.size();
    for (const std::string& alternative : alternatives) {
      // The entry is on its headword's line already and would otherwise stand there twice. The
      // count above includes such an alternative all the same.
      if (alternative != entry.headword) put(alternative, &entry);
    }
  }

  if (added.empty()) {
    plan.lines = std::move(indexed);
    return plan;
  }
  std::vector<std::string> forms;
  forms.reserve(indexed.size());
  for (const PlannedLine& line : indexed) forms.push_back(IndexForm(line.english));
  struct Place {
    std::size_t before;
    std::string form;
    std::size_t line;
  };
  std::vector<Place> places;
  places.reserve(added.size());
  for (std::size_t i = 0; i < added.size(); ++i) {
    std::string form = IndexForm(added[i].english);
    const std::size_t before = SortedPlace(forms, form);
    places.push_back({before, std::move(form), i});
  }
  // Stable, so added lines of equal form keep the order in which the entries named them.
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    return std::tie(a.before, a.form) < std::tie(b.before, b.form);
  });

  plan.lines.reserve(indexed.size() + added.size());
  auto next = places.begin();
  // Goes one past the last indexed line to place what sorts after it. With indexed a, c and added
  // b (before 1) and d (before 2), the result is a, b, c, d, where d is placed at i = 2.
  for (std::size_t i = 0; i <= indexed.size(); ++i) {
    for (; next != places.end() && next->before == i; ++next) {
      plan.lines.push_back(std::move(added[next->line]));
    }
    if (i < indexed.size()) plan.lines.push_back(std::move(indexed[i]));
  }
  return plan;
}

}  // namespace vorbix
