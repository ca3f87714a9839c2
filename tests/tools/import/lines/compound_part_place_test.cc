// What a closed compound's parts show of a prefix's and a suffix's entry: a
// prefix's first in the first part, unless the word's gloss uses that part
// as a word of its own; a suffix's only in the last part, and first there.
// And before the parts, the dictionary's sense of them written apart, or
// of the word itself.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {
namespace {

// A postmaster's gloss names the post; the postwar years' names it only in
// its example, which quotes the word.
constexpr std::string_view kNouns =
    "00000010 07 n 01 darkness 0 001 + 00000010 a 0101 | absence of light  \n"
    "00000100 18 n 01 postmaster 0 000 | the person in charge of a post office  \n"
    "00000200 28 n 01 postwar 0 000 | the years after a war; \"the post war boom\"  \n";

// The compounds, as the spelling lists give them. In the dictionary below,
// "post" is a prefix and a noun, "proof" and "work" suffixes and words.
constexpr std::string_view kSpellings =
    "bulletproof\nironwork\npostmaster\npostwar\ntailwind\nuttermost\nworkplace\n";

TEST(CompoundPartPlaceTest, PrefixFirstUnlessTheGlossUsesTheWordAndSuffixOnlyLast) {
  MorphologyTexts texts = test::TinyFormsTexts();
  texts.spelling_lists = {{"american-english", std::string(kSpellings)},
                          {"british-english", "postwar\n"}};
  texts.indexes[0] = {
      "wordnet/index.noun",
      test::WordnetIndex('n',
                         {"bullet", "iron", "master", "most", "place", "post", "postmaster",
                          "postwar", "proof", "tail", "utter", "war", "wind", "work"},
                         1)};
  texts.data[0] = {"wordnet/data.noun", std::string(kNouns)};
  const EnglishMorphology morphology = EnglishMorphology::Parse(texts);
  LineKinds kinds = test::kHeadsOnly;
  kinds.morphology = &morphology;
  const test::ImportedLists lists =
      test::ConvertLines(test::WordsDictionary({{"bullet", "mermi"},
                                                {"iron", "demir"},
                                                {"master", "usta"},
                                                {"place", "yer"},
                                                {"post", "(önek) sonra"},
                                                {"post", "posta; 2. postane"},
                                                {"proof", "ispat"},
                                                {"proof", "(sonek) geçirmez"},
                                                {"tail", "kuyruk. tail wind arkadan rüzgâr."},
                                                {"utter", "bütün. uttermost azami"},
                                                {"most", "en çok"},
                                                {"war", "savaş"},
                                                {"wind", "rüzgâr"},
                                                {"work", "(sonek) ... işi, yapılmış."},
                                                {"work", "iş"}}),
                         kinds, &morphology);
  for (const test::Typed& c : std::initializer_list<test::Typed>{
           {"postmaster", "post: 1. posta; 2. postane | 1. (önek) sonra + master: 1. usta"},
           {"postwar", "post: 1. (önek) sonra | 1. posta … + war: 1. savaş"},
           {"bulletproof", "bullet: 1. mermi + proof: 1. (sonek) geçirmez | 1. ispat"},
           {"ironwork", "iron: 1. demir + work: 1. (sonek) ... işi, yapılmış. | 1. iş"},
           {"workplace", "work: 1. iş … + place: 1. yer"},
           // The dictionary's sense of the parts written apart, first.
           {"tailwind", "tail wind arkadan rüzgâr. | tail: 1. kuyruk. … + wind: 1. rüzgâr"},
           {"uttermost", "uttermost azami | utter: 1. bütün. … + most: 1. en çok"},
       }) {
    EXPECT_EQ(lists.ShownFor(c.typed), c.shown) << c.typed;
  }
}

}  // namespace
}  // namespace vorbix
