#ifndef VORBIX_TOOLS_IMPORT_LINES_FORM_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_FORM_LINES_H_

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tools/import/lines/line_kind.h"
#include "tools/import/lines/planned_line.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {

// What the inflected forms of a list's words add to it.
struct FormLines {
  // A form that no line holds: its text, and the lines (indexes into the
  // list) of the words it is a form of, the more used first
  // (EnglishMorphology::UseOf()), else in list order.
  struct Added {
    std::string english;
    std::vector<std::size_t> bases;
    // How many lines of the list it must come after at least: all those
    // whose whole text it begins with ("books" after "book") and the first
    // sense of each word numbered in senses that it begins with ("sawed"
    // after "saw 1"), which in a sorted index is where it sorts anyway, so
    // that a line or a word typed whole never finds a form first, however
    // the index is ordered.
    std::size_t after = 0;
  };
  std::vector<Added> added;
  // Lines that are irregular forms of other words ("saw", of "see"): the
  // line, and the lines of those words, ordered as an added form's.
  std::vector<std::pair<std::size_t, std::vector<std::size_t>>> extended;
  // The lines of one word, and how many of them are English words: the
  // forms are planned only when at least half are (IsEnglishList()).
  std::size_t one_word_lines = 0;
  std::size_t english_words = 0;
};

// Whether the words of the lists are English: at least half of the lines of
// one word are words of the morphology's data.
bool IsEnglishList(const FormLines& forms);

// The forms of the words of `lines` (a list in its order) that
// `morphology` knows. A word is a line of ASCII lower-case letters ("book"),
// or of such words joined by hyphens ("add-on"),
// and a word that the dictionary numbers in senses ("earth 1", "earth 2";
// "ear(1)", "ear(2)" as the entries print them) is all of those lines. A
// form (EnglishMorphology::FormsOf()) that is a word of the list already
// gains the lines of the word it comes from only when it is irregular
// ("saw", of "see"; "number" gains nothing of "numb"), after its own; any
// other form is a new line holding all the words it is a form of ("lives":
// "life" and "live"). Nothing is planned unless the list is English
// (IsEnglishList()).
FormLines PlanFormLines(const std::vector<PlannedLine>& lines, const EnglishMorphology& morphology);

// The forms (PlanFormLines()) as a kind of added line, when `sources` has
// the morphology: each shows the entries of its words after their
// headwords; a form line stands where the index sorts it, after every line
// whose whole text it begins with.
LineAdditions PlanInflectedFormLines(const std::vector<PlannedLine>& lines,
                                     const LineSources& sources, LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_FORM_LINES_H_
