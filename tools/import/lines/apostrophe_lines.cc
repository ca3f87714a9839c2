/*
 * Gives lines written with the ASCII apostrophe a twin written with ’. The two functions below are
 * passed as a pair to PlanCopyLines(), which skips texts already held and places the rest.
 */
#include "tools/import/lines/apostrophe_lines.h"

#include "tools/import/lines/copy_lines.h"

namespace vorbix {
namespace {

constexpr std::string_view kTypographic = "\xE2\x80\x99";

// The text through its first ’: "don’t" gives "don’". PlanCopyLines() places a copy after the last
// line sharing its key, and tries no beginning shorter than the key, as every copy holds a ’.
std::optional<std::string_view> ApostropheKey(std::string_view english) {
  const std::size_t place = english.find(kTypographic);
  if (place == std::string_view::npos) return std::nullopt;
  return english.substr(0, place + kTypographic.size());
}

}  // namespace

std::optional<std::string> WithTypographicApostrophes(std::string_view english) {
  if (english.find('\'') == std::string_view::npos) return std::nullopt;
  if (english.find(kTypographic) != std::string_view::npos) return std::nullopt;
  std::string text;
  text.reserve(english.size() + 4);
  for (const char c : english) {
    if (c == '\'') {
      text += kTypographic;
    } else {
      text += c;
    }
  }
  return text;
}

LineAdditions PlanApostropheLines(const std::vector<PlannedLine>& lines, const LineSources&,
                                  LineCounts& counts) {
  LineAdditions additions =
      PlanCopyLines(lines, {WithTypographicApostrophes, ApostropheKey}, LineOrigin::kApostrophe);
  counts.apostrophes_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
