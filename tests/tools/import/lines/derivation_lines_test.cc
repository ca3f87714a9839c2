// The words derived from a list's words by a suffix ("winner" of "win"):
// which get a line, where it stands and what it shows.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {
namespace {

// The tiny forms' data with WordNet's links of these words: darkness,
// winner, relationship, friendship, resistance (of resist and of resistant),
// leftist (of left, a form of leave), speech (of speak: no suffix), and the
// words of the dictionaries below as English words.
MorphologyTexts DerivationTexts() {
  MorphologyTexts texts = test::TinyFormsTexts();
  texts.indexes[1].bytes += "leave v 1 0 1 0 00000030  \n";
  texts.exceptions[1].bytes += "left leave\n";
  texts.spelling_lists[0].bytes +=
      "dark\ndarkroom\nfriend\nfriendship\nleave\nrelation\nresist\nresistant\nspeak\nwall\nwin\nzo"
      "ne\n";
  texts.data[0].bytes =
      "00000010 07 n 01 darkness 0 001 + 00000010 a 0101 | absence of light  \n"
      "00000020 18 n 01 winner 0 001 + 00000020 v 0101 | one who wins  \n"
      "00000030 26 n 02 relationship 0 friendship 0 002 + 00000040 n 0101 "
      "+ 00000050 n 0201 | a state of being connected  \n"
      "00000040 26 n 01 relation 0 001 + 00000030 n 0101 | a connection  \n"
      "00000050 18 n 01 friend 0 001 + 00000030 n 0102 | a person you know  \n"
      "00000060 04 n 02 resistance 0 speech 0 003 + 00000030 a 0101 + 00000040 v 0101 "
      "+ 00000050 v 0201 | the action of opposing  \n"
      "00000070 18 n 01 leftist 0 001 + 00000040 a 0101 | a person of the left  \n";
  texts.data[1].bytes =
      "00000010 29 v 01 walk 0 000 01 + 02 00 | use one's feet  \n"
      "00000020 33 v 01 win 0 001 + 00000020 n 0101 01 + 08 00 | be the winner  \n"
      "00000040 33 v 01 resist 0 001 + 00000060 n 0101 01 + 08 00 | stand up to  \n"
      "00000050 32 v 01 speak 0 001 + 00000060 n 0102 01 + 08 00 | talk  \n";
  texts.data[2].bytes =
      "00000010 00 a 01 dark 0 001 + 00000010 n 0101 | devoid of light  \n"
      "00000030 00 a 01 resistant 0 001 + 00000060 n 0101 | able to resist  \n"
      "00000040 00 a 01 left 0 001 + 00000070 n 0101 | of the left  \n";
  return texts;
}

// The lists of `dict`, the lines of the related words alone, or with the
// capitals too.
ConvertedLists Convert(const test::DictdBuilder& dict, bool related = true, bool capitals = false) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(DerivationTexts());
  LineKinds kinds = test::kHeadsOnly;
  kinds.related = related;
  kinds.capitals = capitals;
  return test::Convert(dict, kinds, &morphology);
}

test::DictdBuilder EnglishDictionary() {
  return test::WordsDictionary({
      {"dark", "karanlık"},
      {"darkroom", "karanlık oda"},
      {"friend", "arkadaş"},
      {"friendship", "dostluk"},
      {"leave", "ayrılmak"},
      {"relation", "ilişki"},
      // Out of the order of the alphabet: a word's relatives come in the
      // order of the list.
      {"resistant", "dayanıklı"},
      {"resist", "direnmek"},
      {"speak", "konuşmak"},
      // Out of order again: where the sort would put "winner" (before
      // "zone"), "win" has not come yet.
      {"zone", "bölge"},
      {"win", "kazanmak"},
      {"wall", "duvar"},
  });
}

TEST(DerivationLinesTest, AWordNoLineHoldsShowsTheEntryOfEachWordItIsDerivedFrom) {
  const test::ImportedLists lists = test::ImportedLists::Of(Convert(EnglishDictionary()));
  const std::vector<std::string>& english = lists.english;
  const std::vector<std::string>& turkish = lists.turkish;
  // Each where the index sorts it, after the word it begins with; "left" is
  // a form of leave's, with no entry of its own to show for "leftist";
  // "speech" is no suffix of "speak"; "friendship" is a line already.
  EXPECT_EQ(english, (std::vector<std::string>{"dark", "darkness", "darkroom", "friend",
                                               "friendship", "leave", "left", "relation",
                                               "relationship", "resistant", "resist", "resistance",
                                               "speak", "zone", "win", "winner", "wall"}));
  ASSERT_EQ(turkish.size(), english.size());
  EXPECT_EQ(turkish[1], "≈ dark: 1. karanlık");
  EXPECT_EQ(turkish[4], "1. dostluk");
  EXPECT_EQ(turkish[8], "≈ relation: 1. ilişki");
  EXPECT_EQ(turkish[11], "≈ resistant: 1. dayanıklı | ≈ resist: 1. direnmek");
  EXPECT_EQ(turkish[15], "≈ win: 1. kazanmak");
  EXPECT_EQ(lists.summary.derivations_added, 4u);
}

TEST(DerivationLinesTest, CapitalsComeWithThemAndNoneWithoutTheRelatedWordsOrInAnotherLanguage) {
  const test::ImportedLists with_capitals =
      test::ImportedLists::Of(Convert(EnglishDictionary(), true, true));
  ASSERT_TRUE(with_capitals.Holds("Winner"));
  EXPECT_EQ(with_capitals.LineOf("Winner"), "≈ win: 1. kazanmak");

  const ConvertedLists unrelated = Convert(EnglishDictionary(), false);
  EXPECT_EQ(unrelated.english.find("winner"), std::string::npos);
  EXPECT_EQ(unrelated.summary.derivations_added, 0u);

  // A list whose words are mostly not English gets no forms and no
  // derivations, though "win" and "dark" are English.
  const test::DictdBuilder turkish_words = test::WordsDictionary({
      {"dark", "karanlık"},
      {"ev", "house"},
      {"kitap", "book"},
      {"okul", "school"},
      {"win", "kazanmak"},
  });
  const ConvertedLists other = Convert(turkish_words);
  EXPECT_EQ(other.english, "dark\nev\nkitap\nokul\nwin\n");
}

}  // namespace
}  // namespace vorbix
