#ifndef VORBIX_TOOLS_IMPORT_LINES_CONTRACTION_LINES_H_
#define VORBIX_TOOLS_IMPORT_LINES_CONTRACTION_LINES_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/lines/line_kind.h"

namespace vorbix {

// An English contraction and the words it stands for, in order.
struct Contraction {
  std::string text;
  std::vector<std::string_view> words;
  // What it stands for, as written out: "do not", "it is, it has", "I am".
  std::string meaning;
};

// English's contractions of its pronouns and auxiliaries, with ' and in
// lower case ("don't", "i'm", "it's", "won't"), made by rule: n't after the
// auxiliaries, 'm after "i", 're, 's, 've, 'll and 'd after the pronouns
// that take them, and the irregular won't, can't, shan't, ain't and let's.
// 's stands for "is" and "has", 'd for "would" and "had".
std::span<const Contraction> EnglishContractions();

// Whether the list is English enough for them: it holds nine in ten of the
// words they are made of, each as a line of its own. No other language's
// list holds "would", "shall", "they" and "doesn't"'s "does" as words.
bool HoldsContractionWords(const std::vector<PlannedLine>& lines);

// The contraction written `text` ("don't"), or null.
const Contraction* FindContraction(std::string_view text);

// Each contraction that no line holds, when the list holds every word it
// stands for, is a line showing what it stands for and the sense of each of
// those words that a reader needs (ShownAs::kWordSense): "don't": "do not:
// do /dˈuː/: 1. (did, done) etmek, yapmak … | not /nˈɒt/: 1. değil …". It
// stands where the index sorts it,
// after every line whose whole text it begins with ("don't" after "don"). A
// contraction that the dictionary has of its own ("won't": "(kıs.) will
// not.") shows its words' senses after its entries instead.
// The ’ spellings and the capitals come from the kinds after this one.
LineAdditions PlanContractionLines(const std::vector<PlannedLine>& lines,
                                   const LineSources& sources, LineCounts& counts);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_CONTRACTION_LINES_H_
