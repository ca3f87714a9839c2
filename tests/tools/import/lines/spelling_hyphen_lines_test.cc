// The British spellings and hyphenated words that the import adds to an
// English dictionary: which, what they show, and what a reader then finds
// by typing.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {
namespace {

std::string IndexOf(char part_of_speech, std::initializer_list<std::string_view> lemmas) {
  std::string text = "  1 This software and database is being provided to you\n";
  for (const std::string_view lemma : lemmas) {
    text.append(lemma).append(1, ' ').append(1, part_of_speech).append(" 1 0 1 0 00001740  \n");
  }
  return text;
}

// A morphology of its own, apart from the forms' tests' data, whose lists
// they compare whole. The spelling lists name, as SCOWL's do: "honour",
// "favourite", "recognise" British only and their American spellings
// American only; "theatre" and "travelled" in both lists, "theater" and
// "traveled" American only; "color" and "colour" in both (no pair);
// "armour" British only, whose "armor" the British list has too (no pair);
// "savour" American only beside "savor" (no British spelling). WordNet names the
// hyphenated words.
MorphologyTexts SpellingTexts() {
  MorphologyTexts texts;
  // WordNet's synsets as the other tests have them: one derivation, of a
  // word that no dictionary here holds.
  texts.data = test::TinyFormsTexts().data;
  texts.indexes[0] = {"wordnet/index.noun",
                      IndexOf('n', {"armor", "color", "favorite", "four", "honor", "ill", "jack",
                                    "jack-in-the-box", "mid-air", "savor", "theater", "x-ray"})};
  texts.indexes[1] = {"wordnet/index.verb", IndexOf('v', {"honor", "recognize", "travel"})};
  texts.indexes[2] = {"wordnet/index.adj",
                      IndexOf('a', {"ill-bred", "sixty-four", "well-known", "x-linked"})};
  texts.indexes[3] = {"wordnet/index.adv", IndexOf('r', {"well"})};
  texts.exceptions[0] = {"wordnet/noun.exc", "children child\n"};
  texts.exceptions[1] = {"wordnet/verb.exc", "took take\n"};
  texts.exceptions[2] = {"wordnet/adj.exc", "better good\n"};
  texts.exceptions[3] = {"wordnet/adv.exc", "best well\n"};
  texts.spelling_lists.push_back(
      {"american-english",
       "armor\ncolor\ncolour\nfavorite\nfavorites\nhonor\nhonored\nhonors\nrecognize\n"
       "recognized\nsavor\nsavour\ntheater\ntheaters\ntheatre\ntravel\ntraveled\ntravelled\n"});
  texts.spelling_lists.push_back(
      {"british-english",
       "armor\narmour\ncolor\ncolour\nfavourite\nfavourites\nhonour\nhonoured\nhonours\n"
       "recognise\nrecognised\ntheatre\ntheatres\ntravel\ntravelled\n"});
  return texts;
}

test::DictdBuilder EnglishWords() {
  return test::WordsDictionary({
      {"armor", "zırh"},        {"color", "renk"},
      {"favorite", "gözde"},    {"four", "dört"},
      {"honor", "onur"},        {"honorary", "fahri"},
      {"box", "kutu"},          {"ill", "hasta"},
      {"in", "içinde"},         {"jack", "kriko"},
      {"recognize", "tanımak"}, {"savor", "tat"},
      {"sixty", "altmış"},      {"the", "o"},
      {"theater", "tiyatro"},   {"travel", "yolculuk"},
      {"well", "iyi"},          {"wellknown", "meşhur, ünlü"},
      {"x", "on rakamı"},       {"x-ray", "röntgen"},
      {"linked", "bağlı"},
  });
}

LineKinds Related(const EnglishMorphology& morphology, bool related = true) {
  LineKinds kinds = test::kHeadsOnly;
  kinds.morphology = &morphology;
  kinds.related = related;
  // Capitals apply to the new lines too.
  kinds.capitals = true;
  return kinds;
}

void ExpectShown(const test::ImportedLists& lists, std::initializer_list<test::Typed> cases) {
  for (const test::Typed& c : cases) EXPECT_EQ(lists.ShownFor(c.typed), c.shown) << c.typed;
}

TEST(SpellingLinesTest, ABritishSpellingShowsItsAmericanSpellingsLineAfterItsHead) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(SpellingTexts());
  test::DictdBuilder dict = EnglishWords();
  const test::ImportedLists lists = test::ConvertLines(dict, Related(morphology), &morphology);
  EXPECT_EQ(lists.summary.spellings_added, 9u) << ::testing::PrintToString(lists.english);
  ExpectShown(lists, {
                         {"honour", "honor: 1. onur"},
                         // A form shows what the American form shows, the
                         // head of the word once: "honors" shows "honor: ...".
                         {"honours", "honor: 1. onur"},
                         {"honoured", "honor: 1. onur"},
                         {"favourites", "favorite: 1. gözde"},
                         {"recognised", "recognize: 1. tanımak"},
                         // The American list has "theatre" too; the British
                         // one lacks "theater".
                         {"theatre", "theater: 1. tiyatro"},
                         {"theatres", "theater: 1. tiyatro"},
                         {"Honour", "honor: 1. onur"},
                         // While it is typed, what the text found before.
                         {"hono", "1. onur"},
                         {"honou", "honor: 1. onur"},
                         {"honor", "1. onur"},
                         // Both lists have "color", "armor"'s British
                         // spelling is the British list's too, "savour" is
                         // no British spelling: no pair.
                         {"colour", std::nullopt},
                         {"armour", std::nullopt},
                         {"savour", std::nullopt},
                     });
  // "travelled" is a form of "travel" already (a word of the lists).
  EXPECT_EQ(lists.ShownFor("travelled"), "travel: 1. yolculuk");
}

TEST(SpellingLinesTest, NoneWhereALineHoldsItOrTheKindIsLeftOutOrTheListIsNotEnglish) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(SpellingTexts());
  test::DictdBuilder dict = EnglishWords();
  dict.Add("honour", "honour\n1. şeref\n");
  test::ImportedLists lists = test::ConvertLines(dict, Related(morphology), &morphology);
  ExpectShown(lists, {{"honour", "1. şeref"}, {"honours", "honor: 1. onur"}});

  lists = test::ConvertLines(EnglishWords(), Related(morphology, false), &morphology);
  EXPECT_EQ(lists.summary.spellings_added, 0u);
  EXPECT_EQ(lists.summary.hyphenated_added, 0u);
  ExpectShown(lists, {{"honour", std::nullopt}, {"sixty-four", std::nullopt}});

  const test::DictdBuilder german = test::WordsDictionary({
      {"honor", "onur"},
      {"haus", "ev"},
      {"sixty", "altmış"},
      {"four", "dört"},
      {"und", "ve"},
      {"zeit", "zaman"},
  });
  lists = test::ConvertLines(german, Related(morphology), &morphology);
  EXPECT_FALSE(lists.summary.forms_planned);
  EXPECT_EQ(lists.summary.spellings_added, 0u);
  EXPECT_EQ(lists.summary.hyphenated_added, 0u);
  ExpectShown(lists, {{"honour", std::nullopt}, {"sixty-four", std::nullopt}});
}

TEST(HyphenLinesTest, AHyphenatedWordShowsTheLineWithoutHyphensElseItsTwoParts) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(SpellingTexts());
  const test::ImportedLists lists =
      test::ConvertLines(EnglishWords(), Related(morphology), &morphology);
  EXPECT_EQ(lists.summary.hyphenated_added, 2u) << ::testing::PrintToString(lists.english);
  ExpectShown(lists, {
                         // Byte for byte, the dictionary's "wellknown".
                         {"well-known", "1. meşhur, ünlü"},
                         {"Well-known", "1. meşhur, ünlü"},
                         {"sixty-four", "sixty: 1. altmış + four: 1. dört"},
                         {"sixty-", "sixty: 1. altmış + four: 1. dört"},
                         {"sixty", "1. altmış"},
                         {"well", "1. iyi"},
                         // The dictionary's own line stays.
                         {"x-ray", "1. röntgen"},
                         // A part of one letter, three parts, a part no line
                         // holds, a word WordNet does not write so: none.
                         {"x-linked", std::nullopt},
                         {"jack-in-the-box", std::nullopt},
                         {"ill-bred", std::nullopt},
                         {"mid-air", std::nullopt},
                     });
}

}  // namespace
}  // namespace vorbix
