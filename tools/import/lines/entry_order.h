#ifndef VORBIX_TOOLS_IMPORT_LINES_ENTRY_ORDER_H_
#define VORBIX_TOOLS_IMPORT_LINES_ENTRY_ORDER_H_

#include <cstddef>
#include <span>
#include <vector>

#include "tools/import/dictd/entry_kind.h"
#include "tools/import/usage/word_class_use.h"

namespace vorbix {

// What the order of a line's entries goes by, for each entry.
struct EntryFacts {
  EntryKind kind = EntryKind::kOwn;
  // Printed under another head than the line's word ("b.e." on the line
  // "be", "we're" on "were"), ASCII case aside.
  bool other_head = false;
  EntryClass word_class = EntryClass::kOther;
};

// The order in which a line shows its entries, as indexes into `entries`
// (given in the dictionary's order), the word's own senses first:
//
// 1. The entries of the word itself (EntryKind::kOwn, printed under the
//    line's word) come first, then the word's senses printed under another
//    head ("(i.)" for "I"), then the entries of abbreviations, affixes and
//    archaic forms.
// 2. Within each of these three groups, a function word's entry (a pronoun,
//    preposition or conjunction: "I" as "ben") comes first: WordNet, whose
//    tag counts tell the rest, has no such word classes, and these words
//    are the most used of all where they are words.
// 3. Then, when `uses` (the word's tag counts) holds more uses as a verb than
//    in all other classes together, the verb entries come before the other
//    entries ("do": "etmek, yapmak" before the note of the scale); when it
//    holds fewer, after them; when as many (none, for a word WordNet's texts
//    never tag), the dictionary's order stays.
//
// The order is stable: entries alike keep the dictionary's order.
std::vector<std::size_t> EntryOrder(std::span<const EntryFacts> entries, ClassUses uses);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LINES_ENTRY_ORDER_H_
