// The order of a line's entries: the word's own first, a function word's
// sense first among them, then the verb's or the others' as the word is more
// used.

#include "tools/import/lines/entry_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorbix {
namespace {

constexpr EntryFacts kNoun{EntryKind::kOwn, false, EntryClass::kOther};
constexpr EntryFacts kVerb{EntryKind::kOwn, false, EntryClass::kVerb};
constexpr EntryFacts kPronoun{EntryKind::kOwn, false, EntryClass::kFunctionWord};
constexpr EntryFacts kAbbreviation{EntryKind::kAbbreviation, false, EntryClass::kOther};
constexpr EntryFacts kAffix{EntryKind::kAffix, false, EntryClass::kOther};
constexpr EntryFacts kArchaic{EntryKind::kArchaic, false, EntryClass::kVerb};
constexpr EntryFacts kOtherHead{EntryKind::kOwn, true, EntryClass::kOther};
constexpr EntryFacts kOtherHeadPronoun{EntryKind::kOwn, true, EntryClass::kFunctionWord};
constexpr EntryFacts kOtherHeadAbbreviation{EntryKind::kAbbreviation, true, EntryClass::kOther};

TEST(EntryOrderTest, Cases) {
  const struct {
    const char* name;
    std::vector<EntryFacts> entries;
    ClassUses uses;
    std::vector<std::size_t> order;
  } cases[] = {
      // "be": b.e., berylium, the prefix be-, then "olmak".
      {"OwnBeforeAbbreviationsAffixesAndOtherHeads",
       {kOtherHeadAbbreviation, kAbbreviation, kAffix, kVerb},
       {16667, 0},
       {3, 0, 1, 2}},
      {"ArchaicAfterOwn", {kArchaic, kNoun}, {}, {1, 0}},
      // "do": the note, the party, then the verb; WordNet uses it as a verb.
      {"VerbFirstWhereMoreUsedAsAVerb", {kNoun, kNoun, kVerb}, {976, 0}, {2, 0, 1}},
      // "book": the verb, then the noun; WordNet uses it more as a noun.
      {"OthersFirstWhereMoreUsedOtherwise", {kVerb, kNoun}, {5, 59}, {1, 0}},
      {"DictionaryOrderWhereUsedAsMuch", {kVerb, kNoun, kVerb}, {3, 3}, {0, 1, 2}},
      {"DictionaryOrderWithoutCounts", {kVerb, kNoun}, {}, {0, 1}},
      // "I": every entry printed "(i.)": the pronoun first of them, the
      // abbreviation "iodine" last.
      {"PronounFirst",
       {kOtherHead, kOtherHead, kOtherHeadPronoun, kOtherHeadAbbreviation},
       {},
       {2, 0, 1, 3}},
      {"PronounFirstWhatEverTheCounts", {kVerb, kPronoun}, {100, 0}, {1, 0}},
      {"SenseUnderAnotherHeadBeforeAnAbbreviation", {kAbbreviation, kOtherHead}, {}, {1, 0}},
      {"StableAmongAlike", {kAbbreviation, kNoun, kAbbreviation, kNoun}, {}, {1, 3, 0, 2}},
      {"One", {kAbbreviation}, {}, {0}},
      {"None", {}, {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryOrder(c.entries, c.uses), c.order) << c.name;
}

}  // namespace
}  // namespace vorbix
