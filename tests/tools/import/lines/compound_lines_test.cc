// Closed compounds that show their two parts' entries ("birthday": "birth:
// ... + day: ..."), the splits that only look like one, and the forms of
// compounds ("birthdays").

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {
namespace {

// WordNet index lines, each lemma with one sense, tagged in WordNet's texts
// or not.
std::string IndexOf(char part_of_speech, std::initializer_list<std::string_view> tagged,
                    std::initializer_list<std::string_view> untagged = {}) {
  std::string text = "  1 This software and database is being provided to you  \n";
  for (const auto& [lemmas, count] : {std::pair{tagged, "1"}, std::pair{untagged, "0"}}) {
    for (const std::string_view lemma : lemmas) {
      text.append(lemma).append(1, ' ').append(1, part_of_speech).append(" 1 0 1 ");
      text.append(count).append(" 00001740  \n");
    }
  }
  return text;
}

// A morphology whose compounds are "birthday" (a noun, so "birthdays" is its
// form), "everything" (a word of the spelling lists only) and "bookcase"; and
// whose words only look like compounds: "replace" ("rep" is rare),
// "darkness" ("dark" + "ness", a derivation), "redraw" ("re" + "draw", not
// "red" + "raw"), "weeknight" ("wee" + "knight" or "week" + "night"),
// "humour" ("our" is no lemma), "others" ("ot" is short), "foresaw" (a
// form of "foresee") and "keywords" (a plural of "keyword").
MorphologyTexts CompoundTexts() {
  MorphologyTexts texts;
  // WordNet's synsets, with no derivation among them, so that no word here
  // is a derivation's line before the compounds are made ("darkness").
  texts.data = test::TinyFormsTexts().data;
  texts.data[0].bytes = "00000010 07 n 01 thing 0 000 | a thing  \n";
  texts.data[2].bytes = "00000010 00 a 01 good 0 000 | having good qualities  \n";
  texts.indexes[0] = {
      "wordnet/index.noun",
      IndexOf('n',
              {"birth", "birthday", "book", "bookcase", "case", "day", "days", "hers", "hum", "key",
               "knight", "lace", "ness", "night", "saw", "thing", "week", "words"},
              {"rep"})};
  texts.indexes[1] = {"wordnet/index.verb", IndexOf('v', {"draw", "foresee", "hum"})};
  texts.indexes[2] = {"wordnet/index.adj",
                      IndexOf('a', {"dark", "every", "fore", "raw", "red", "wee"})};
  texts.indexes[3] = {"wordnet/index.adv", IndexOf('r', {"darkly"})};
  texts.exceptions[0] = {"wordnet/noun.exc", "children child\n"};
  texts.exceptions[1] = {"wordnet/verb.exc", "drew draw\nforesaw foresee\n"};
  texts.exceptions[2] = {"wordnet/adj.exc", "better good\n"};
  texts.exceptions[3] = {"wordnet/adv.exc", "best well\n"};
  texts.spelling_lists.push_back({"american-english",
                                  "birthday\nbirthdays\nbookcase\nbookcases\ndarkness\ndays\neveryt"
                                  "hing\nforesaw\nkeyword\nkeywords\nothers\nredraw\n"
                                  "replace\nweeknight\n"});
  texts.spelling_lists.push_back({"british-english", "humor\nhumour\n"});
  return texts;
}

// In index order, with a line that the compound "birthday" begins: the
// compound stands before it, where the index sorts it.
test::DictdBuilder CompoundWords() {
  const std::string_view words =
      "birth,birthday party,book,case,dark,day,days,draw,every,fore,hers,hum,key,knight,lace,"
      "ness,night,ot,our,raw,red,rep,saw,thing,wee,week,words";
  test::DictdBuilder dict;
  dict.Add("00databaseutf8", "\n");
  for (std::size_t at = 0; at < words.size();) {
    const std::size_t end = std::min(words.find(',', at), words.size());
    const std::string word(words.substr(at, end - at));
    std::string entry = word;
    entry.append("\n1. ").append(word).append("-tr\n");
    // A part of numbered senses shows its first.
    if (word == "every") entry.append("2. her biri\n");
    dict.Add(word, entry);
    at = end + 1;
  }
  // A part of more than one sense shows its first.
  dict.Add("case", "case\n1. kutu\n");
  return dict;
}

LineKinds RelatedOnly(bool related) {
  LineKinds kinds = test::kHeadsOnly;
  kinds.related = related;
  return kinds;
}

test::ImportedLists Convert(const test::DictdBuilder& dict, const EnglishMorphology& morphology,
                            bool related) {
  return test::ConvertLines(dict, RelatedOnly(related), &morphology);
}

TEST(CompoundLinesTest, ACompoundShowsEachPartsEntryAfterItsHeadword) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(CompoundTexts());
  const test::ImportedLists lists = Convert(CompoundWords(), morphology, true);
  const test::Typed kCases[] = {
      {"birthday", "birth: 1. birth-tr + day: 1. day-tr"},
      {"everything", "every: 1. every-tr; 2. her biri + thing: 1. thing-tr"},
      // A part of two entries shows the first sense of the other too.
      {"bookcase", "book: 1. book-tr + case: 1. case-tr | 1. kutu"},
      // "birth" + "days" splits too, but the word is birthday's form, and
      // shows all that birthday's line shows.
      {"birthdays", "birthday: birth: 1. birth-tr + day: 1. day-tr"},
      {"bookcases", "bookcase: book: 1. book-tr + case: 1. case-tr | 1. kutu"},
      // The lines the compound begins find what they found.
      {"birth", "1. birth-tr"},
      {"book", "1. book-tr"},
      {"birthday p", "1. birthday party-tr"},
  };
  for (const auto& c : kCases) EXPECT_EQ(lists.ShownFor(c.typed), c.shown) << c.typed;
  // Each where the index sorts it: after the lines it begins with, the
  // compound before its form and before the line that begins with it.
  EXPECT_LT(lists.PlaceOf("birth"), lists.PlaceOf("birthday"));
  EXPECT_LT(lists.PlaceOf("birthday"), lists.PlaceOf("birthday party"));
  EXPECT_LT(lists.PlaceOf("birthday party"), lists.PlaceOf("birthdays"));
  EXPECT_LT(lists.PlaceOf("book"), lists.PlaceOf("bookcase"));
  EXPECT_LT(lists.PlaceOf("bookcase"), lists.PlaceOf("case"));
  EXPECT_LT(lists.PlaceOf("bookcase"), lists.PlaceOf("bookcases"));
}

TEST(CompoundLinesTest, ASplitThatOnlyLooksLikeACompoundIsNotMade) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(CompoundTexts());
  const test::ImportedLists lists = Convert(CompoundWords(), morphology, true);
  for (const char* word :
       {"replace", "darkness", "redraw", "weeknight", "humour", "others", "foresaw", "keywords"}) {
    EXPECT_FALSE(lists.Holds(word)) << word;
  }
}

TEST(CompoundLinesTest, NoneWithoutTheRelatedWordsOrInAListThatIsNotEnglish) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(CompoundTexts());
  EXPECT_FALSE(Convert(CompoundWords(), morphology, false).Holds("birthday"));
  // Mostly words that are not English: no forms, and no compounds either.
  test::DictdBuilder german;
  german.Add("00databaseutf8", "\n");
  for (const char* word : {"birth", "day", "haus", "baum", "kind", "wald", "berg", "feld"}) {
    german.Add(word, std::string(word) + "\n1. " + word + "-de\n");
  }
  const test::ImportedLists lists = Convert(german, morphology, true);
  EXPECT_FALSE(lists.Holds("birthday"));
  EXPECT_EQ(lists.english.size(), 8u);
}

}  // namespace
}  // namespace vorbix
