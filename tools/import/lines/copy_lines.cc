#include "tools/import/lines/copy_lines.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "tools/import/lines/text_index.h"

namespace vorbix {
namespace {

constexpr std::size_t kNoLine = std::numeric_limits<std::size_t>::max();

// For each added line, the first of `lines` written that way whose text is
// longer and begins with its text (kNoLine where none is): the line its text,
// typed whole, would find before it.
std::vector<std::size_t> FirstLongerLines(const std::vector<PlannedLine>& lines,
                                          const Rewriting& rewriting,
                                          const std::vector<LineAdditions::Added>& added) {
  std::unordered_map<std::string_view, std::size_t> copy_of_text;
  copy_of_text.reserve(added.size());
  for (std::size_t i = 0; i < added.size(); ++i) copy_of_text.try_emplace(added[i].english, i);
  std::vector<std::size_t> first(added.size(), kNoLine);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view english = lines[i].english;
    const auto key = rewriting.key(english);
    if (!key) continue;
    for (std::size_t length = key->size(); length < english.size(); ++length) {
      const auto copy = copy_of_text.find(english.substr(0, length));
      if (copy != copy_of_text.end()) first[copy->second] = std::min(first[copy->second], i);
    }
  }
  return first;
}

}  // namespace

LineAdditions PlanCopyLines(const std::vector<PlannedLine>& lines, const Rewriting& rewriting,
                            LineOrigin origin) {
  // The last line of each key among the lines already written that way.
  std::unordered_map<std::string_view, std::size_t> last_of_key;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto key = rewriting.key(lines[i].english)) last_of_key[*key] = i;
  }
  const TextIndex line_of(lines);
  LineAdditions additions(origin, LineAdditions::Placement::kAtAfter);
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
  // A word typed whole finds its own copy, not a longer line of the
  // dictionary's own ("Books" before "Books like this …"); but a line that
  // the word begins with still finds what it found ("Book", in an index out
  // of order after "Books like this …").
  const std::vector<std::size_t> first_longer = FirstLongerLines(lines, rewriting, additions.added);
  for (std::size_t i = 0; i < additions.added.size(); ++i) {
    LineAdditions::Added& added = additions.added[i];
    if (first_longer[i] >= added.after) continue;
    added.after = std::max(first_longer[i], line_of.AfterItsBeginnings(added.english));
  }
  return additions;
}

}  // namespace vorbix
