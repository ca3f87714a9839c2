// The inflected forms that the import adds to an English dictionary: where
// their lines stand, what they show, and what a reader then finds by typing.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/temp_folder.h"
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
  return ConvertDictionary(dict.Index(), dict.Data(), false, {}, "index", "dict", &morphology,
                           test::kHeadsOnly);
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
  const ConvertedLists lists = ConvertWithForms(test::TinyEnglishDictionary());
  testing::TempFolder folder;
  folder.Write("share/english", lists.english);
  folder.Write("share/turkish", lists.turkish);
  WordList english;
  WordList turkish;
  english.Bind("share/english");
  turkish.Bind("share/turkish");
  english.Open();
  turkish.Open();
  const struct {
    const char* typed;
    std::optional<std::string> shown;
  } kCases[] = {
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
      // Words that are no form of a headword.
      {"walker", std::nullopt},
      {"ice creams", std::nullopt},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LookUp(english, turkish, c.typed), c.shown) << c.typed;
  }
  english.Close();
  turkish.Close();
}

// In an index out of order a form cannot stand where it sorts; it still
// comes after every line it begins with, so that no headword typed whole
// finds a form first.
TEST(FormLinesTest, AnIndexOutOfOrderLosesNoHeadword) {
  test::DictdBuilder dict;
  dict.Add("00-database-utf8", "\n")
      .Add("walk", "walk\n1. yürümek\n")
      .Add("usual", "usual\n1. olağan\n")
      .Add("book", "book\n1. kitap\n");
  const ConvertedLists lists = ConvertWithForms(dict);
  EXPECT_EQ(lists.summary.forms_added, 7u);
  std::vector<std::string> lines;
  std::istringstream english(lists.english);
  for (std::string line; std::getline(english, line);) lines.push_back(line);
  for (const std::string headword : {"walk", "usual", "book"}) {
    const auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(headword);
    });
    EXPECT_EQ(*first, headword) << lists.english;
  }
}

TEST(FormLinesTest, ADictionaryOfAnotherLanguageGetsNoForms) {
  test::DictdBuilder dict;
  dict.Add("00-database-utf8", "\n")
      .Add("buch", "buch\n1. kitap\n")
      .Add("haus", "haus\n1. ev\n")
      .Add("hund", "hund\n1. köpek\n")
      .Add("walk", "walk\n1. yürüyüş\n");
  const ConvertedLists lists = ConvertWithForms(dict);
  EXPECT_EQ(lists.english, "buch\nhaus\nhund\nwalk\n");
  EXPECT_TRUE(lists.summary.forms_asked);
  EXPECT_FALSE(lists.summary.forms_planned);
  EXPECT_EQ(lists.summary.one_word_lines, 4u);
  EXPECT_EQ(lists.summary.english_words, 1u);
  EXPECT_EQ(lists.summary.forms_added, 0u);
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
