#ifndef VORBIX_TOOLS_IMPORT_LINES_PART_SENSE_H_
#define VORBIX_TOOLS_IMPORT_LINES_PART_SENSE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/lines/planned_line.h"

namespace vorbix {

// Where a part stands in the word it is part of: first in a closed
// compound (where English writes prefixes: "overeager"), before a hyphen,
// after a hyphen, or last in a closed compound (where English writes
// suffixes: "bulletproof").
enum class PartPlace { kPrefix, kFirst, kLater, kSuffix };

// What a compound's or hyphenated word's part shows of all that its line
// shows (`text`, entries joined by " | "): the senses that tell what the
// part means in a word, briefly.
//
// Of the line's entries, an abbreviation's, an archaic form's and a mere
// reference to another word's are left out ("bee": "(kıs.) Bachelor of …";
// "art": "(eski.) (sen) -sin"; "baulk": "(bak.) balk."), and so is a
// prefix's but for the first part ("re-create": "re: (önek) geri …") and a
// suffix's but for the last part of a closed compound ("workplace": not
// "work: (sonek) ... işi"); the first part of a closed compound shows its
// prefix's entry where it has one ("overeager": "over: (önek) üstün …"),
// and its last part its suffix's ("bulletproof": "proof: (sonek)
// geçirmez", not "ispat"). Else of the entries left, the one
// of the most numbered senses, and of those the longest, is the main one,
// as dictionaries write it but rarely put it first ("top": "üst, tepe", not
// "topaç"; "rail": "tırabzan", not "sövüp saymak"; "tie": "bağ, düğüm", not
// "in with ..."). The part shows first that entry's
// numbered senses from the first until they hold kPartSenseBytes, up to the
// first full stop, after which the dictionary's phrases follow ("day": "1.
// gündüz; 2. gün; 3. zaman, devir."); then the first sense of each other
// entry left, up to its first comma or colon and up to kOtherPartEntries of
// them, so that a reader can tell which the word means ("tip": "… yatırmak
// | 1. uç" of "fingertip"; "seal": "… mühür | 1. ayıbalığı" of "sealskin");
// all joined by " | ", with " …" where
// more follows. A text with no entry left shows its first entry so.
std::string PartSense(std::string_view text, PartPlace place);

// The sentence of `text` (entries joined by " | ") that begins with
// `phrase`, the parts of a compound written apart or the compound itself,
// and gives its sense, as
// the dictionary prints a phrase after a sense ("tail: … 4. kuyruk. tail
// wind arkadan rüzgâr."): "tail wind arkadan rüzgâr.", up to its full stop,
// or its entry's next numbered sense; none where no sentence begins so.
std::string PhraseSentence(std::string_view text, std::string_view phrase);

// How many bytes of senses a part shows at least, when it has them: "1.
// üst, tepe; 2. zirve, doruk" rather than "1. üst, tepe" alone.
inline constexpr std::size_t kPartSenseBytes = 24;

// How many entries besides its main one a part shows the first sense of.
inline constexpr std::size_t kOtherPartEntries = 2;

// Whether any of the entries of `text` (joined by " | ") tells what a part
// means: is no abbreviation's, archaic form's or reference's; an empty text
// tells nothing.
bool TellsSomething(std::string_view text);

// Whether `line`, whose entries' texts lie in `data`, gives a part a sense
// (PartSense()) that is no abbreviation's, archaic form's or reference's: a
// line of its own entries with one such, or a line that shows other lines (a
// form's; "known", whose own entry is "(bak.) know", shows know's too).
bool GivesPartSense(const PlannedLine& line, std::string_view data);

// GivesPartSense() of the lines of a plan, each line's answer found once: a
// part such as "self" or "one" stands in hundreds of words.
class PartSenses {
 public:
  PartSenses(const std::vector<PlannedLine>& lines, std::string_view data)
      : lines_(lines), data_(data), known_(lines.size(), kUnknown) {}

  bool Gives(std::size_t line) {
    if (known_[line] == kUnknown) known_[line] = GivesPartSense(lines_[line], data_) ? 1 : 0;
    return known_[line] == 1;
  }

 private:
  static constexpr std::int8_t kUnknown = -1;
  const std::vector<PlannedLine>& lines_;
  std::string_view data_;
  std::vector<std::int8_t> known_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_PART_SENSE_H_
