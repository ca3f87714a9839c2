#include "tools/import/lines/copy_lines.h"

#include <algorithm>
#include <unordered_map>

#include "tools/import/lines/text_index.h"

namespace vorbix {

LineAdditions PlanCopyLines(const std::vector<PlannedLine>& lines, const Rewriting& rewriting,
                            LineOrigin origin) {
  // The last line of each key among the lines already written that way.
  std::unordered_map<std::string_view, std::size_t> last_of_key;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto key = rewriting.key(lines[i].english)) last_of_key[*key] = i;
  }
  const TextIndex line_of(lines);
  LineAdditions additions;
  additions.placement = LineAdditions::Placement::kAtAfter;
  additions.origin = origin;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::optional<std::string> text = rewriting.rewrite(lines[i].english);
    if (!text || line_of.Find(*text)) continue;
    std::size_t after = i + 1;
    if (const auto key = rewriting.key(*text)) {
      if (const auto last = last_of_key.find(*key); last != last_of_key.end()) {
        after = std::max(after, last->second + 1);
      }
    }
    additions.added.push_back({std::move(*text), {}, {{i, ShownAs::kSameLine}}, after});
  }
  return additions;
}

}  // namespace vorbix
