// The inflected forms that the import adds to an English dictionary: where
// their lines stand, what they show, and what a reader then finds by typing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/dictd_import.h"

namespace vorbix {
namespace {

constexpr std::string_view kEnglishWithForms =
    "book\nbooked\nbooking\nbooks\nbookseller\nbooksellers\nboy\nboys\nboysenberry\n"
    "child\nchildren\nearth 1\nearth 2\nearthed\nearths\nhappier\nhappiest\nhappily\nhappy\n"
    "ice cream\nlife\nlive\nlived\nlives\nliving\nnumb\nnumbed\nnumber\nnumbers\nnumbest\n"
    "saw\nsawed\nsaws\nsee\nseeing\nsees\ntake\ntaken\ntakes\ntaking\ntook\nusual\nusually\n"
    "walk\nwalked\nwalking\nwalks\n";
constexpr std::string_view kTurkishWithForms =
    "1. kitap\nbook: 1. kitap\nbook: 1. kitap\nbook: 1. kitap\n"
    "1. kitapçı\nbookseller: 1. kitapçı\n"
    "1. oğlan\nboy: 1. oğlan\n1. böğürtlen\n"
    "1. çocuk\n1. (bak.) child. | child: 1. çocuk\n"
    "1. dünya\n1. inine kaçmak\n"
    "earth 1: 1. dünya | earth 2: 1. inine kaçmak\n"
    "earth 1: 1. dünya | earth 2: 1. inine kaçmak\n"
    "happy: 1. mutlu\nhappy: 1. mutlu\nhappy: 1. mutlu\n1. mutlu\n"
    "1. dondurma\n"
    "1. hayat\n1. yaşamak\nlive: 1. yaşamak\nlife: 1. hayat | live: 1. yaşamak\n"
    "live: 1. yaşamak\n"
    "1. uyuşuk\nnumb: 1. uyuşuk\n1. sayı\nnumber: 1. sayı\nnumb: 1. uyuşuk\n"
    "1. testere | see: 1. görmek\nsaw: 1. testere\nsaw: 1. testere\n"
    "1. görmek\nsee: 1. görmek\nsee: 1. görmek\n"
    "1. almak\ntake: 1. almak\ntake: 1. almak\ntake: 1. almak\ntake: 1. almak\n"
    "1. olağan\nusual: 1. olağan\n"
    "1. yürümek\nwalk: 1. yürümek\nwalk: 1. yürümek\nwalk: 1. yürümek\n";

ConvertedLists ConvertWithForms(const test::DictdBuilder& dict) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(test::TinyFormsTexts());
  return test::Convert(dict, test::kHeadsOnly, &morphology);
}

// What a reader sees, typing each word, through the program's own lookup
// in `lists` as they would be written.
void ExpectShown(const ConvertedLists& lists, const std::vector<test::Typed>& cases) {
  testing::TempFolder folder;
  folder.Write("share/english", lists.english);
  folder.Write("share/turkish", lists.turkish);
  test::ProgramLookup lookup("share");
  for (const test::Typed& c : cases) EXPECT_EQ(lookup.Shown(c.typed), c.shown) << c.typed;
}

TEST(FormLinesTest, FormsStandInTheListsOrderAndShowTheirHeadwordsEntries) {
  const ConvertedLists lists = ConvertWithForms(test::TinyEnglishDictionary());
  EXPECT_EQ(lists.english, kEnglishWithForms);
  EXPECT_EQ(lists.turkish, kTurkishWithForms);
  EXPECT_TRUE(lists.summary.forms_asked);
  EXPECT_TRUE(lists.summary.forms_planned);
  EXPECT_EQ(lists.summary.forms_added, 28u);
  // children and saw.
  EXPECT_EQ(lists.summary.lines_extended, 2u);
  EXPECT_EQ(lists.summary.lines_written, 47u);
}

// What a reader sees, typing a word as it stands in a text, or letter by
// letter, through the program's own lookup.
TEST(FormLinesTest, WhatAReaderFindsByTyping) {
  ExpectShown(ConvertWithForms(test::TinyEnglishDictionary()),
              {
                  // Forms typed whole.
                  {"books", "book: 1. kitap"},
                  {"boys", "boy: 1. oğlan"},
                  {"took", "take: 1. almak"},
                  {"lives", "life: 1. hayat | live: 1. yaşamak"},
                  {"earths", "earth 1: 1. dünya | earth 2: 1. inine kaçmak"},
                  {"happier", "happy: 1. mutlu"},
                  {"happily", "happy: 1. mutlu"},
                  {"usually", "usual: 1. olağan"},
                  // Irregular forms that are headwords: their own entry first.
                  {"saw", "1. testere | see: 1. görmek"},
                  {"children", "1. (bak.) child. | child: 1. çocuk"},
                  // A rule-made form that is a headword keeps its own entry alone.
                  {"number", "1. sayı"},
                  // Headwords typed whole, and while they are being typed.
                  {"book", "1. kitap"},
                  {"boo", "1. kitap"},
                  {"bookse", "1. kitapçı"},
                  {"boy", "1. oğlan"},
                  {"boyse", "1. böğürtlen"},
                  {"happ", "happy: 1. mutlu"},
                  {"happy", "1. mutlu"},
                  {"earth", "1. dünya"},
                  {"see", "1. görmek"},
                  {"walk", "1. yürümek"},
                  // Words that are no form of a headword: "seed" is a word of
                  // its own, and see's past is "saw".
                  {"walker", std::nullopt},
                  {"ice creams", std::nullopt},
                  {"seed", std::nullopt},
              });
}

// Words whose forms the rules must tell from other words, as a dictionary
// sorted as dictd sorts it holds them.
TEST(FormLinesTest, FormsThatTheRulesMustTellApart) {
  test::DictdBuilder dict;
  dict.Add("00-database-utf8", "\n")
      .Add("ad here", "ad here\n1. bu iş için\n")
      .Add("albino", "albino /ælbˈiːnəʊ/\n1. akşın\n")
      .Add("bar", "bar\n1. çubuk\n")
      .Add("bare", "bare\n1. çıplak\n")
      .Add("ear1", "ear(1) /ˈiə wˈɒn/\n1. kulak\n")
      .Add("ear2", "ear(2) /ˈiə tˈuː/\n1. başak\n")
      .Add("earshot", "earshot\n1. kulak erimi\n")
      .Add("hang", "hang\n1. asmak\n")
      .Add("lie", "lie\n1. yatmak; 2. yalan söylemek\n")
      .Add("master", "master\n1. usta\n")
      .Add("saw 1", "saw 1\n1. testere\n")
      .Add("saw 2", "saw 2\n1. atasözü\n")
      .Add("see", "see\n1. görmek\n")
      .Add("sew", "sew\n1. dikmek\n")
      .Add("up", "up\n1. yukarı\n");
  ExpectShown(ConvertWithForms(dict),
              {
                  // The plain -s of a noun in -o; the doubled consonant of
                  // a verb of two letters.
                  {"albinos", "albino /ælbˈiːnəʊ/: 1. akşın"},
                  {"upping", "up: 1. yukarı"},
                  {"upped", "up: 1. yukarı"},
                  // A line of several words is no word: "ads" is no form of
                  // "ad here".
                  {"ads", std::nullopt},
                  // "masterly" is an adjective, no adverb of "master".
                  {"masterly", std::nullopt},
                  // A word numbered in senses, its own line first and then
                  // the word it is an irregular form of.
                  {"saw", "1. testere | see: 1. görmek"},
                  {"saw 2", "1. atasözü"},
                  {"saws", "saw 1: 1. testere | saw 2: 1. atasözü"},
                  // Senses numbered as the entries print them: one word.
                  {"ear", "/ˈiə wˈɒn/ 1. kulak"},
                  {"ears", "ear(1) /ˈiə wˈɒn/: 1. kulak | ear(2) /ˈiə tˈuː/: 1. başak"},
                  {"earsh", "1. kulak erimi"},
                  // Where WordNet gives the irregular form, a regular
                  // spelling that is a word of its own is no form ("seed",
                  // a verb of its own; "bared", bare's, beside bar's
                  // "barred"); real double forms stay.
                  {"seed", std::nullopt},
                  {"bared", "bare: 1. çıplak"},
                  {"barred", "bar: 1. çubuk"},
                  {"hanged", "hang: 1. asmak"},
                  {"hung", "hang: 1. asmak"},
                  {"lied", "lie: 1. yatmak; 2. yalan söylemek"},
                  {"lay", "lie: 1. yatmak; 2. yalan söylemek"},
                  {"sewed", "sew: 1. dikmek"},
                  {"sewn", "sew: 1. dikmek"},
              });
}

// A form line stands after the lines of the same letters ("it's" and the
// form "its"), as the index would sort it.
TEST(FormLinesTest, AFormStandsAfterTheLinesOfItsLetters) {
  test::DictdBuilder dict;
  dict.Add("00-database-utf8", "\n").Add("it", "it\n1. o\n").Add("it's", "it's\n1. odur\n");
  const ConvertedLists lists = ConvertWithForms(dict);
  EXPECT_EQ(lists.english, "it\nit's\nits\n");
  EXPECT_EQ(lists.turkish, "1. o\n1. odur\nit: 1. o\n");
}

// In an index out of order a form cannot stand where it sorts; it still
// comes after every line it begins with, and after the first sense of a
// word numbered in senses, so that no headword typed whole finds a form
// first, however the index is ordered. A form's words stand in the list's
// order, a word's senses apart too.
TEST(FormLinesTest, AnIndexOutOfOrderLosesNoHeadword) {
  const test::DictdBuilder dict = test::WordsDictionary({
      {"life 1", "hayat"},
      {"live", "yaşamak"},
      {"life 2", "ömür"},
      {"book", "kitap"},
      {"walk", "yürümek"},
      {"usual", "olağan"},
      {"take", "almak"},
      {"saw 1", "testere"},
      {"saw 2", "atasözü"},
  });
  const ConvertedLists lists = ConvertWithForms(dict);
  const test::ImportedLists lines = test::ImportedLists::Of(lists);
  const struct {
    const char* typed;
    const char* first;
  } kCases[] = {
      {"walk", "walk"}, {"usual", "usual"}, {"take", "take"}, {"saw", "saw 1"},
      {"book", "book"}, {"life", "life 1"}, {"live", "live"},
  };
  for (const auto& c : kCases) {
    const std::size_t first = lines.PlaceShownFor(c.typed);
    ASSERT_LT(first, lines.english.size()) << c.typed;
    EXPECT_EQ(lines.english[first], c.first) << lists.english;
  }
  ExpectShown(lists, {
                         {"walks", "walk: 1. yürümek"},
                         {"saws", "saw 1: 1. testere | saw 2: 1. atasözü"},
                         {"lives", "life 1: 1. hayat | live: 1. yaşamak | life 2: 1. ömür"},
                     });
}

TEST(FormLinesTest, ADictionaryOfAnotherLanguageGetsNoForms) {
  const test::DictdBuilder dict = test::WordsDictionary({
      {"buch", "kitap"},
      {"haus", "ev"},
      {"hund", "köpek"},
      {"walk", "yürüyüş"},
  });
  const ConvertedLists lists = ConvertWithForms(dict);
  EXPECT_EQ(lists.english, "buch\nhaus\nhund\nwalk\n");
  EXPECT_TRUE(lists.summary.forms_asked);
  EXPECT_FALSE(lists.summary.forms_planned);
  EXPECT_EQ(lists.summary.one_word_lines, 4u);
  EXPECT_EQ(lists.summary.english_words, 1u);
  EXPECT_EQ(lists.summary.forms_added, 0u);
}

// A dictionary is English when at least half of its lines of one word are
// English words; lines of several words are not counted.
TEST(FormLinesTest, HalfOfTheOneWordLinesEnglishIsEnough) {
  const test::DictdBuilder dict = test::WordsDictionary({
      {"buch", "kitap"},
      {"haus", "ev"},
      {"ice cream", "dondurma"},
      {"walk", "yürümek"},
      {"walk away", "çekip gitmek"},
      {"walk out", "çıkıp gitmek"},
      {"usual", "olağan"},
  });
  const ConvertedLists lists = ConvertWithForms(dict);
  EXPECT_EQ(lists.summary.one_word_lines, 4u);
  EXPECT_EQ(lists.summary.english_words, 2u);
  EXPECT_TRUE(lists.summary.forms_planned);
  ExpectShown(lists, {{"walks", "walk: 1. yürümek"}, {"usually", "usual: 1. olağan"}});
}

TEST(FormLinesTest, WithoutMorphologyTheListsAreAsBefore) {
  const test::DictdBuilder dict = test::TinyDictionary();
  const ConvertedLists lists = ConvertDictionary(dict.Index(), dict.Data(), false);
  EXPECT_EQ(lists.english, test::kTinyEnglish);
  EXPECT_EQ(lists.turkish, test::kTinyTurkish);
  EXPECT_FALSE(lists.summary.forms_asked);
}

}  // namespace
}  // namespace vorbix
