/*
 * Files each index entry also under the head its text prints and under the alternatives that head
 * lists. Names equal to the indexed headword are skipped. A text that some line already has
 * extends that line, and any other text gets one new line that its entries share.
 */
#include "tools/import/lines/printed_head_lines.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/import/dictd/printed_head.h"

namespace vorbix {

LineAdditions PlanPrintedHeadLines(const std::vector<PlannedLine>& lines,
                                   const LineSources& sources, LineCounts& counts) {
  std::unordered_map<std::string_view, std::size_t> line_of;
  line_of.reserve(lines.size());
  // When two lines have the same text, the first one gets the additions.
  for (std::size_t i = 0; i < lines.size(); ++i) line_of.try_emplace(lines[i].english, i);

  LineAdditions additions(LineOrigin::kPrintedHead);
  // Both maps hold positions, not pointers, since the vectors they point into grow.
  std::unordered_map<std::size_t, std::size_t> extension_of_line;
  std::unordered_map<std::string, std::size_t> added_of_text;
  auto put = [&](const std::string& english, const IndexEntry* entry) {
    if (const auto found = line_of.find(english); found != line_of.end()) {
      const auto [place, is_new] =
          extension_of_line.try_emplace(found->second, additions.extended.size());
      if (is_new) additions.extended.push_back({found->second, {}, {}});
      additions.extended[place->second].entries.push_back(entry);
      return;
    }
    // The size is read before the push, so a new text gets the position its line is about to take:
    // 0 for the first.
    const auto [place, is_new] = added_of_text.try_emplace(english, additions.added.size());
    if (is_new) additions.added.push_back({english, {}, {}, 0});
    additions.added[place->second].entries.push_back(entry);
  };
  for (const IndexEntry& entry : sources.index.words) {
    const std::string head =
        PrintedHead(sources.data.substr(entry.offset, entry.length), entry.headword);
    if (head.empty()) continue;
    if (head != entry.headword) {
      ++counts.heads_restored;
      put(head, &entry);
    }
    const std::vector<std::string> alternatives = HeadAlternatives(head);
    // Alternatives equal to the headword count too, though they are not put.
    counts.alternatives_split += alternatives.size();
    for (const std::string& alternative : alternatives) {
      if (alternative != entry.headword) put(alternative, &entry);
    }
  }
  return additions;
}

}  // namespace vorbix
