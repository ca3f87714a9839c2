/*
 * Maps each text to the position of its first line, and works out from those positions how far
 * down a new line must stand.
 */
#include "tools/import/lines/text_index.h"

#include <algorithm>

namespace vorbix {

TextIndex::TextIndex(const std::vector<PlannedLine>& lines) {
  line_of_.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) line_of_.try_emplace(lines[i].english, i);
}

std::optional<std::size_t> TextIndex::Find(std::string_view english) const {
  const auto found = line_of_.find(english);
  if (found == line_of_.end()) return std::nullopt;
  return found->second;
}

std::size_t TextIndex::AfterItsBeginnings(std::string_view english) const {
  std::size_t after = 0;
  // Stops short of the whole text: with "find" at 4 and "finding" at 9, "findings" gets 10, and
  // with neither it gets 0.
  for (std::size_t length = 1; length < english.size(); ++length) {
    if (const auto line = Find(english.substr(0, length))) after = std::max(after, *line + 1);
  }
  return after;
}

}  // namespace vorbix
