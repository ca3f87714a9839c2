// Which word a form shows: the more used of two that make it, none that the
// rules of endings only seem to give, the forms of hyphenated words and of
// -man nouns, and no hyphenated word read as another word of the same
// letters.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {
namespace {

// An index of `lemmas`, each in a synset of its own unless it names one
// ("co-operate" in cooperate's).
std::string IndexOf(char part_of_speech,
                    std::initializer_list<std::pair<std::string_view, int>> lemmas) {
  std::string text = "  1 This software and database is being provided to you\n";
  for (const auto& [lemma, synset] : lemmas) {
    text.append(lemma).append(1, ' ').append(1, part_of_speech).append(" 1 0 1 0 ");
    text.append(std::to_string(synset)).append("  \n");
  }
  return text;
}

// WordNet's and SCOWL's words as they stand there: "us" is a noun (the
// country), "serf", "safe", "corps" nouns whose plurals in -s the lists
// hold, "knife" a noun whose -ves plural is WordNet's exception, "afterlife"
// one that ends in "life"; "re-create" and "recreate" are two verbs,
// "co-operate" and "cooperate" one.
MorphologyTexts Texts() {
  MorphologyTexts texts;
  texts.data = test::TinyFormsTexts().data;
  texts.indexes[0] = {"wordnet/index.noun", IndexOf('n', {{"add-on", 1},
                                                          {"afterlife", 2},
                                                          {"check-in", 3},
                                                          {"corps", 4},
                                                          {"corpse", 5},
                                                          {"finding", 6},
                                                          {"gentleman", 7},
                                                          {"in", 8},
                                                          {"knife", 9},
                                                          {"life", 10},
                                                          {"runner-up", 11},
                                                          {"safe", 12},
                                                          {"serf", 13},
                                                          {"us", 14},
                                                          {"use", 15}})};
  texts.indexes[1] = {"wordnet/index.verb", IndexOf('v', {{"cooperate", 20},
                                                          {"co-operate", 20},
                                                          {"create", 21},
                                                          {"find", 22},
                                                          {"re-create", 23},
                                                          {"recreate", 24},
                                                          {"save", 25},
                                                          {"serve", 26},
                                                          {"use", 27}})};
  texts.indexes[2] = {"wordnet/index.adj", IndexOf('a', {{"re-created", 30}, {"safe", 31}})};
  texts.indexes[3] = {"wordnet/index.adv", IndexOf('r', {{"well", 40}})};
  texts.exceptions[0] = {"wordnet/noun.exc", "knives knife\nlives life\nrunners-up runner-up\n"};
  texts.exceptions[1] = {"wordnet/verb.exc", "found find\n"};
  texts.exceptions[2] = {"wordnet/adj.exc", "better good\n"};
  texts.exceptions[3] = {"wordnet/adv.exc", "best well\n"};
  texts.sense_counts = {"wordnet/cntlist.rev",
                        "use%2:34:01:: 1 624\nuse%1:04:00:: 1 118\nus%1:15:00:: 1 1\n"
                        "corpse%1:05:00:: 1 22\ncorps%1:14:00:: 1 6\n"};
  texts.spelling_lists.push_back(
      {"american-english",
       "afterlives\ncooperated\ncorps\ncorpses\ncreated\ncreates\ncreating\nfinding\nfindings\n"
       "gentlemen\nins\nknifes\nknives\nrecreated\nsafes\nsaves\nserfs\nserves\nuses\n"});
  texts.spelling_lists.push_back({"british-english", "saves\n"});
  return texts;
}

test::DictdBuilder EnglishWords() {
  return test::WordsDictionary({{"add", "katmak"},
                                {"add-on", "ek"},
                                {"afterlife", "ahret"},
                                {"check-in", "giriş"},
                                {"cooperate", "işbirliği yapmak"},
                                {"corps", "kolordu"},
                                {"corpse", "ceset"},
                                {"create", "yaratmak"},
                                {"find", "bulmak"},
                                {"gentleman", "beyefendi"},
                                {"knife", "bıçak"},
                                {"re", "yeniden"},
                                {"recreate", "eğlendirmek"},
                                {"runner-up", "ikinci"},
                                {"safe", "kasa"},
                                {"save", "kurtarmak"},
                                {"serf", "köle"},
                                {"serve", "hizmet etmek"},
                                {"us", "bize"},
                                {"use", "kullanmak"}});
}

// The lists with the forms and the related words.
test::ImportedLists Imported(const EnglishMorphology& morphology) {
  LineKinds kinds = test::kHeadsOnly;
  kinds.morphology = &morphology;
  return test::ConvertLines(EnglishWords(), kinds, &morphology);
}

void ExpectShown(const test::ImportedLists& lists, std::initializer_list<test::Typed> cases) {
  for (const test::Typed& c : cases) EXPECT_EQ(lists.ShownFor(c.typed), c.shown) << c.typed;
}

TEST(WordOfAFormTest, TheMoreUsedWordFirstAndNoneThatTheEndingsOnlySeemToGive) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(Texts());
  ExpectShown(Imported(morphology),
              {
                  // Both make the spelling; the sense counts tell the more used.
                  {"uses", "use: 1. kullanmak | us: 1. bize"},
                  {"corpses", "corpse: 1. ceset | corps: 1. kolordu"},
                  // "serfs" and "safes" are their plurals: "serves" and
                  // "saves" are only serve's and save's.
                  {"serves", "serve: 1. hizmet etmek"},
                  {"saves", "save: 1. kurtarmak"},
                  // -ves where WordNet's exceptions give it, to the word or
                  // the word it ends in.
                  {"knives", "knife: 1. bıçak"},
                  {"afterlives", "afterlife: 1. ahret"},
                  // The plural of -man.
                  {"gentlemen", "gentleman: 1. beyefendi"},
              });
}

TEST(WordOfAFormTest, HyphenatedWordsHaveTheFormsOfTheirLastPart) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(Texts());
  ExpectShown(Imported(morphology), {
                                        // The plain plural where the lists lack the part's ("ons").
                                        {"add-ons", "add-on: 1. ek"},
                                        {"check-ins", "check-in: 1. giriş"},
                                        // The whole word's irregular plural, and no regular one.
                                        {"runners-up", "runner-up: 1. ikinci"},
                                        {"runner-ups", std::nullopt},
                                    });
}

TEST(WordOfAFormTest, AHyphenatedWordShowsNoOtherWordOfItsLetters) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(Texts());
  ExpectShown(Imported(morphology),
              {
                  // Two words in WordNet: the parts, not recreate's.
                  {"re-create", "re: 1. yeniden + create: 1. yaratmak"},
                  {"re-created", "re: 1. yeniden + created: create: 1. yaratmak"},
                  {"re-creates", "re-create: re: 1. yeniden + create: 1. yaratmak"},
                  // One word written two ways.
                  {"co-operate", "1. işbirliği yapmak"},
                  // A form that is a word of its own has its forms.
                  {"findings", "finding: find: 1. bulmak"},
              });
}

}  // namespace
}  // namespace vorbix
