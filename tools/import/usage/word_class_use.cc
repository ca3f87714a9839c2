/*
 * Sums tag counts per lemma into two totals, verb and everything else, and looks them up by word.
 * Parse cuts each line into fields from the front and throws at the first malformed one, so no
 * partial table gets out. It and Of both turn underscores into blanks, so that their keys match.
 */
#include "tools/import/usage/word_class_use.h"

#include <charconv>
#include <cstddef>
#include <limits>

#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

// The whole text must be digits: "12x" stops short of its end and fails, as does a number too
// large for 32 bits.
bool ParseCount(std::string_view text, std::uint32_t& count) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size();
}

std::string_view NextField(std::string_view& line) {
  while (line.starts_with(' ')) line.remove_prefix(1);
  const std::size_t end = line.find(' ');
  const std::string_view field = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return field;
}

}  // namespace

WordClassUse WordClassUse::Parse(std::string_view bytes, std::string_view name) {
  WordClassUse use;
  std::size_t number = 0;
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view key = NextField(line);
    const std::string_view sense = NextField(line);
    const std::string_view tags = NextField(line);
    const std::size_t percent = key.find('%');
    std::uint32_t sense_number = 0;
    std::uint32_t count = 0;
    // The length is checked before the class digit is read. An empty line fails too, its key
    // having no '%', and so does a fourth field.
    if (percent == 0 || percent == std::string_view::npos || percent + 1 >= key.size() ||
        key[percent + 1] < '1' || key[percent + 1] > '5' || !ParseCount(sense, sense_number) ||
        !ParseCount(tags, count) || !NextField(line).empty()) {
      throw ImportError(ErrorAt(name, number,
                                "not a tag count: \"SENSE_KEY SENSE_NUMBER COUNT\" with "
                                "SENSE_KEY \"LEMMA%CLASS:...\", CLASS 1 to 5"));
    }
    std::string lemma(key.substr(0, percent));
    for (char& c : lemma) {
      if (c == '_') c = ' ';
    }
    ClassUses& uses = use.uses_[lemma];
    // A lemma's senses add up: two lines of class 2 with counts 3 and 4 give verb 7.
    std::uint32_t& total = key[percent + 1] == '2' ? uses.verb : uses.other;
    // Compared by subtraction, as total + count could wrap around; the total stays at the maximum
    // instead.
    total = count > std::numeric_limits<std::uint32_t>::max() - total
                ? std::numeric_limits<std::uint32_t>::max()
                : total + count;
  }
  if (use.uses_.empty()) throw ImportError(ErrorAt(name, 0, "no tag counts in the file"));
  return use;
}

ClassUses WordClassUse::Of(std::string_view word) const {
  std::string key(word);
  for (char& c : key) {
    if (c == '_') c = ' ';
  }
  const auto found = uses_.find(key);
  return found == uses_.end() ? ClassUses{} : found->second;
}

}  // namespace vorbix
