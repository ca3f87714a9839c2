#ifndef VORBIX_TOOLS_IMPORT_LINES_LINE_TEXTS_H_
#define VORBIX_TOOLS_IMPORT_LINES_LINE_TEXTS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/lines/planned_line.h"
#include "tools/import/usage/word_class_use.h"

namespace vorbix {

// How the Turkish lines are made.
struct TextOptions {
  // Whether an entry's pronunciation (EntryPronunciation()) goes before its
  // text.
  bool pronunciations = true;
  // The tag counts that order a word's entries (EntryOrder()); without
  // them, only the kinds and heads of the entries do.
  const WordClassUse* word_use = nullptr;
};

// The longest Turkish line of a contraction, in bytes: the window shows
// about 13 lines of 60 characters, and a contraction's words must both be
// seen in it.
inline constexpr std::size_t kMaxContractionLine = 400;

// The Turkish line of each of `lines`, whose entries' texts lie in `data`:
// the line's own entries, flattened (FlattenEntryText()), in the order
// EntryOrder() gives, then what each of its shown lines gives (ShownAs), all
// joined by " | " (JoinEntryTexts()). A shown line that gives nothing (a
// form of a word whose entries are all empty) adds no part.
//
// With `options.pronunciations`, the first entry's pronunciation begins the
// line ("/bˈʊk/ 1. deftere geçirmek … | 1. kitap …"), and a later entry's
// begins that entry where it differs from the one before ("/lˈɛd/ 1.
// kurşun … | /lˈiːd/ 1. yol göstermek …"). A contraction's line begins with
// what it stands for ("do not: …") and is at most kMaxContractionLine bytes.
std::vector<std::string> TurkishLines(const std::vector<PlannedLine>& lines, std::string_view data,
                                      const TextOptions& options = {});

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_LINE_TEXTS_H_
