#include "tools/import/lines/line_texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "tools/import/dictd/entry_text.h"
#include "tools/import/lines/part_sense.h"

namespace vorbix {
namespace {

constexpr std::string_view kPartSeparator = " + ";

class Texts {
 public:
  Texts(const std::vector<PlannedLine>& lines, std::string_view data)
      : lines_(lines), own_(lines.size()), whole_(lines.size()), state_(lines.size()) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      texts.clear();
      for (const IndexEntry* entry : lines[i].entries) {
        texts.push_back(
            FlattenEntryText(data.substr(entry->offset, entry->length), entry->headword));
      }
      own_[i] = JoinEntryTexts(texts);
    }
  }

  // What line `i` shows. The kinds of added lines only ever show lines
  // planned before them, so the lines shown form no cycle; a cycle would
  // show nothing rather than recurse without end.
  const std::string& Whole(std::size_t i) {
    if (state_[i] == State::kDone) return whole_[i];
    if (state_[i] == State::kMaking) return own_[i];
    state_[i] = State::kMaking;
    const PlannedLine& line = lines_[i];
    if (line.shown.empty()) {
      whole_[i] = own_[i];
    } else {
      std::vector<std::string> parts;
      parts.reserve(line.shown.size() + 1);
      parts.push_back(own_[i]);
      // Parts of a compound, one after another, are one part: "birth: ...
      // + day: ...".
      bool after_part = false;
      for (const ShownLine& shown : line.shown) {
        const PartPlace place = after_part                                    ? PartPlace::kLater
                                : line.english.find('-') == std::string::npos ? PartPlace::kPrefix
                                                                              : PartPlace::kFirst;
        std::string part = Part(shown, place);
        if (part.empty()) continue;
        const bool is_part = shown.as == ShownAs::kPartLine;
        if (is_part && after_part) {
          parts.back() += kPartSeparator;
          parts.back() += part;
        } else {
          parts.push_back(std::move(part));
        }
        after_part = is_part;
      }
      whole_[i] = JoinEntryTexts(parts);
    }
    state_[i] = State::kDone;
    return whole_[i];
  }

  std::string Take(std::size_t i) {
    Whole(i);
    return std::move(whole_[i]);
  }

 private:
  enum class State : std::uint8_t { kNone, kMaking, kDone };

  std::string Part(const ShownLine& shown, PartPlace place) {
    const std::string& head = lines_[shown.line].english;
    switch (shown.as) {
      case ShownAs::kHeadAndEntries:
        return own_[shown.line].empty() ? std::string() : head + ": " + own_[shown.line];
      case ShownAs::kHeadAndLine: {
        const std::string& whole = Whole(shown.line);
        return whole.empty() ? std::string() : head + ": " + whole;
      }
      case ShownAs::kSameLine:
        return Whole(shown.line);
      case ShownAs::kRelatedLine: {
        const std::string& whole = Whole(shown.line);
        return whole.empty() ? std::string() : "\xE2\x89\x88 " + head + ": " + whole;
      }
      case ShownAs::kPartLine: {
        // A word's own entries, where they tell something, not those of the
        // words it is a form of too ("rose", not "rise"; but "known", whose
        // own is "(bak.) know", shows know's).
        const std::string& own = own_[shown.line];
        const std::string& whole = TellsSomething(own) ? own : Whole(shown.line);
        return whole.empty() ? std::string() : head + ": " + PartSense(whole, place);
      }
    }
    return {};
  }

  const std::vector<PlannedLine>& lines_;
  std::vector<std::string> own_;
  std::vector<std::string> whole_;
  std::vector<State> state_;
};

}  // namespace

std::vector<std::string> TurkishLines(const std::vector<PlannedLine>& lines,
                                      std::string_view data) {
  Texts texts(lines, data);
  // Each line's whole text first, since a later line may show an earlier
  // one's and the reverse.
  for (std::size_t i = 0; i < lines.size(); ++i) texts.Whole(i);
  std::vector<std::string> turkish;
  turkish.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) turkish.push_back(texts.Take(i));
  return turkish;
}

}  // namespace vorbix
