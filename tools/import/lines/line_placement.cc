#include "tools/import/lines/line_placement.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "tools/import/dictd/printed_head.h"

namespace vorbix {
namespace {

// How many of the lines of `forms` come before a line of `form`: those whose
// form sorts before it or is the same. Bisection, written out because an
// index need not be sorted: there any place is as good, and none is lost.
std::size_t SortedPlace(const std::vector<std::string>& forms, const std::string& form) {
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

struct Place {
  // The number of old lines before it.
  std::size_t before;
  // Its sort form, empty unless placed where it sorts.
  std::string form;
  std::size_t added;
};

std::vector<Place> PlacesOf(const std::vector<PlannedLine>& lines, const LineAdditions& additions) {
  std::vector<Place> places;
  places.reserve(additions.added.size());
  if (additions.placement == LineAdditions::Placement::kAtAfter) {
    for (std::size_t i = 0; i < additions.added.size(); ++i) {
      places.push_back({std::min(additions.added[i].after, lines.size()), {}, i});
    }
  } else {
    std::vector<std::string> forms;
    forms.reserve(lines.size());
    for (const PlannedLine& line : lines) forms.push_back(IndexForm(line.english));
    for (std::size_t i = 0; i < additions.added.size(); ++i) {
      std::string form = IndexForm(additions.added[i].english);
      const std::size_t before =
          std::max(SortedPlace(forms, form), std::min(additions.added[i].after, lines.size()));
      places.push_back({before, std::move(form), i});
    }
  }
  // Of the same form, the shorter first: a text that begins another
  // ("Sorry" and "Sorry!") then finds its own line typed whole.
  const bool sorted = additions.placement == LineAdditions::Placement::kSorted;
  std::stable_sort(places.begin(), places.end(), [&](const Place& a, const Place& b) {
    const std::size_t a_size = sorted ? additions.added[a.added].english.size() : 0;
    const std::size_t b_size = sorted ? additions.added[b.added].english.size() : 0;
    return std::tie(a.before, a.form, a_size) < std::tie(b.before, b.form, b_size);
  });
  return places;
}

void Append(std::vector<const IndexEntry*>& to, const std::vector<const IndexEntry*>& entries) {
  to.insert(to.end(), entries.begin(), entries.end());
}

void Append(std::vector<ShownLine>& to, const std::vector<ShownLine>& shown) {
  to.insert(to.end(), shown.begin(), shown.end());
}

}  // namespace

void AddLines(std::vector<PlannedLine>& lines, LineAdditions additions) {
  for (const LineAdditions::Extended& extended : additions.extended) {
    Append(lines[extended.line].entries, extended.entries);
    Append(lines[extended.line].shown, extended.shown);
  }
  if (additions.added.empty()) return;
  const std::vector<Place> places = PlacesOf(lines, additions);

  std::vector<std::size_t> place_of_line(lines.size());
  std::vector<PlannedLine> placed;
  placed.reserve(lines.size() + additions.added.size());
  auto next = places.begin();
  for (std::size_t i = 0; i <= lines.size(); ++i) {
    for (; next != places.end() && next->before == i; ++next) {
      LineAdditions::Added& added = additions.added[next->added];
      placed.push_back({std::move(added.english), std::move(added.entries), std::move(added.shown),
                        additions.origin});
    }
    if (i == lines.size()) break;
    place_of_line[i] = placed.size();
    placed.push_back(std::move(lines[i]));
  }
  for (PlannedLine& line : placed) {
    for (ShownLine& shown : line.shown) shown.line = place_of_line[shown.line];
  }
  lines = std::move(placed);
}

}  // namespace vorbix
