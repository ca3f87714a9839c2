#include "tools/import/lines/capital_lines.h"

#include "tools/import/lines/copy_lines.h"

namespace vorbix {
namespace {

// The bytes of Latin-1's letters in UTF-8: C3 80 to C3 9E upper case, C3 A0
// to C3 BE lower case, each 0x20 apart, but for × (C3 97) and ÷ (C3 B7).
constexpr char kLatin1Lead = '\xC3';

bool IsLatin1Letter(unsigned char second, unsigned char first_of_case) {
  return second >= first_of_case && second <= first_of_case + 0x1E &&
         second != first_of_case + 0x17;
}

std::optional<std::string_view> CapitalKey(std::string_view english) {
  if (!english.empty() && english[0] >= 'A' && english[0] <= 'Z') return english.substr(0, 1);
  if (english.size() >= 2 && english[0] == kLatin1Lead &&
      IsLatin1Letter(static_cast<unsigned char>(english[1]), 0x80)) {
    return english.substr(0, 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Capitalized(std::string_view english) {
  std::string text(english);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
  }
  if (text.size() >= 2 && text[0] == kLatin1Lead &&
      IsLatin1Letter(static_cast<unsigned char>(text[1]), 0xA0)) {
    text[1] = static_cast<char>(static_cast<unsigned char>(text[1]) - 0x20);
    return text;
  }
  return std::nullopt;
}

LineAdditions PlanCapitalLines(const std::vector<PlannedLine>& lines, const LineSources&,
                               LineCounts& counts) {
  LineAdditions additions = PlanCopyLines(lines, {Capitalized, CapitalKey}, LineOrigin::kCapital);
  counts.capitals_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
