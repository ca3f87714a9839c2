#ifndef VORBIX_TOOLS_IMPORT_LINES_TEXT_INDEX_H_
#define VORBIX_TOOLS_IMPORT_LINES_TEXT_INDEX_H_

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/import/lines/planned_line.h"

namespace vorbix {

// The lines of a plan by their English texts.
class TextIndex {
 public:
  // `lines` must outlive the index.
  explicit TextIndex(const std::vector<PlannedLine>& lines);

  // The first line of the text `english`.
  std::optional<std::size_t> Find(std::string_view english) const;

  // How many lines a new line of the text `english` must come after, so
  // that every line whose whole text it begins with comes first and, typed
  // whole, still finds its own line.
  std::size_t AfterItsBeginnings(std::string_view english) const;

 private:
  std::unordered_map<std::string_view, std::size_t> line_of_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_TEXT_INDEX_H_
