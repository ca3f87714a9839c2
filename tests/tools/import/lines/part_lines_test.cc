// Which compounds and hyphenated words show their parts: none whose parts
// mislead (an animal's or a plant's name whose last part is no kind of it, a
// part that is only an archaic form), and each part as its own word.

#include <gtest/gtest.h>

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

// WordNet's synsets of the animals and plants, in noun.animal (05) and
// noun.plant (20), with their hypernyms: a honeybee is a bee, a tree-frog a
// frog, a dragonfly an odonate, an ash-key a samara; rosewood is a wood
// (noun.artifact, 06). Darkness is the derivation of the tiny forms' data.
constexpr std::string_view kNouns =
    "  1 This software and database is being provided to you\n"
    "00000010 07 n 01 darkness 0 001 + 00000010 a 0101 | absence of light  \n"
    "00000100 05 n 01 bee 0 000 | an insect  \n"
    "00000200 05 n 01 odonate 0 000 | an insect  \n"
    "00000300 05 n 01 honeybee 0 001 @ 00000100 n 0000 | a bee  \n"
    "00000400 05 n 01 dragonfly 0 001 @ 00000200 n 0000 | an odonate  \n"
    "00000500 05 n 01 frog 0 000 | an amphibian  \n"
    "00000600 05 n 01 tree-frog 0 001 @ 00000500 n 0000 | a frog  \n"
    "00000700 20 n 01 samara 0 000 | a fruit  \n"
    "00000800 20 n 01 ash-key 0 001 @ 00000700 n 0000 | a samara  \n"
    "00000900 06 n 01 rosewood 0 000 | a wood  \n";

MorphologyTexts Texts() {
  MorphologyTexts texts = test::TinyFormsTexts();
  texts.data[0] = {"wordnet/data.noun", std::string(kNouns)};
  texts.indexes[0] = {
      "wordnet/index.noun",
      test::WordnetIndex(
          'n', {"art",      "ash",    "ash-key", "baulk-line", "bee",  "dragon",  "dragonfly",
                "fly",      "frog",   "honey",   "honeybee",   "key",  "odonate", "rose",
                "rosewood", "samara", "tree",    "tree-frog",  "wood", "work"},
          1)};
  texts.indexes[1] = {"wordnet/index.verb", test::WordnetIndex('v', {"know", "rise", "work"}, 1)};
  texts.indexes[2] = {"wordnet/index.adj", test::WordnetIndex('a', {"well-known"}, 1)};
  texts.exceptions[1] = {"wordnet/verb.exc", "known know\nrose rise\n"};
  texts.spelling_lists = {{"american-english", "artwork\ndragonfly\nhoneybee\nrosewood\n"},
                          {"british-english", "honeybee\n"}};
  return texts;
}

TEST(PartLinesTest, NoPartsThatMisleadAndEachPartAsItsOwnWord) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(Texts());
  const test::DictdBuilder dict = test::WordsDictionary({{"art", "(eski.) (sen) -sin"},
                                                         {"ash", "kül"},
                                                         {"baulk", "(bak.) balk."},
                                                         {"bee", "arı"},
                                                         {"dragon", "ejderha"},
                                                         {"fly", "sinek"},
                                                         {"frog", "kurbağa"},
                                                         {"honey", "bal"},
                                                         {"key", "anahtar"},
                                                         {"know", "bilmek"},
                                                         {"known", "(bak.) know."},
                                                         {"line", "çizgi"},
                                                         {"rise", "yükselmek"},
                                                         {"rose", "gül"},
                                                         {"tree", "ağaç"},
                                                         {"well", "iyi"},
                                                         {"wood", "tahta"},
                                                         {"work", "iş"}});
  LineKinds kinds = test::kHeadsOnly;
  kinds.morphology = &morphology;
  const test::ImportedLists lists = test::ConvertLines(dict, kinds, &morphology);
  for (const test::Typed& c : std::initializer_list<test::Typed>{
           // The last part names its kind.
           {"honeybee", "honey: 1. bal + bee: 1. arı"},
           {"tree-frog", "tree: 1. ağaç + frog: 1. kurbağa"},
           // It names none: a dragon's fly, a key of ash.
           {"dragonfly", std::nullopt},
           {"ash-key", std::nullopt},
           // "art" is only the archaic "thou art" here, "baulk" only sends
           // the reader to "balk".
           {"artwork", std::nullopt},
           {"baulk-line", std::nullopt},
           // "known" sends the reader to "know", and shows know's entry.
           {"well-known", "well: 1. iyi + known: know: 1. bilmek …"},
           // The rose, not the past of "rise" that the line shows after it.
           {"rose", "1. gül | rise: 1. yükselmek"},
           {"rosewood", "rose: 1. gül + wood: 1. tahta"},
       }) {
    EXPECT_EQ(lists.ShownFor(c.typed), c.shown) << c.typed;
  }
}

}  // namespace
}  // namespace vorbix
