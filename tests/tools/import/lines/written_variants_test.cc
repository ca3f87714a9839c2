// The lines that let a word be typed as a text writes it: with a capital, with
// ’ for ', and English's contractions.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/file_contents.h"
#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/dictd_import.h"
#include "tools/import/lines/apostrophe_lines.h"
#include "tools/import/lines/capital_lines.h"
#include "tools/import/lines/contraction_lines.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {
namespace {

LineKinds Only(bool contractions, bool apostrophes, bool capitals) {
  LineKinds kinds = test::kHeadsOnly;
  kinds.contractions = contractions;
  kinds.apostrophes = apostrophes;
  kinds.capitals = capitals;
  return kinds;
}

TEST(CapitalLinesTest, EachLineGainsItsCapitalAfterItUnlessTheDictionaryHasItsOwn) {
  test::DictdBuilder dict;
  dict.Add("00databaseutf8", "\n")
      .Add("1st", "1st\n1. birinci\n")
      .Add("apple", "apple\n1. elma\n")
      .Add("Tango", "Tango\n1. Tango\n")
      .Add("tub", "tub\n1. tekne\n")
      .Add("turkey", "turkey\n1. hindi\n")
      .Add("Turkey", "Turkey\n1. Türkiye\n")
      .Add("éclair", "éclair\n1. ekler\n")
      .Add("École", "École\n1. okul\n");
  const test::ImportedLists shown = test::ConvertLines(dict, Only(false, false, true));
  EXPECT_EQ(shown.english,
            (std::vector<std::string>{"1st", "apple", "Apple", "Tango", "tub", "turkey", "Turkey",
                                      "Tub", "éclair", "École", "Éclair"}));
  const test::Typed kCases[] = {
      {"Apple", "1. elma"},
      {"A", "1. elma"},
      // The dictionary's own capitals come first, for every text they begin
      // with, though "tub" comes before "turkey": the copies stand after the
      // last of them, not the first ("Tango").
      {"T", "1. Tango"},
      {"Tu", "1. Türkiye"},
      {"Tub", "1. tekne"},
      {"Turkey", "1. Türkiye"},
      {"turkey", "1. hindi"},
      {"tu", "1. tekne"},
      // The same for a capital of Latin-1.
      {"\xC3\x89", "1. okul"},
      {"Éclair", "1. ekler"},
      {"APPLE", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(shown.ShownFor(c.typed), c.shown) << c.typed;
}

// A capitalised word typed whole shows its own copy, not a longer line of
// the dictionary's own that begins with it ("Books like this …"); the
// dictionary's own line of the word ("Turkey") stays, and so does every
// line the word begins with ("Book" before "Books"). A text that is no
// word finds the dictionary's own line it found, unless the line begins
// with a word that it begins ("Mon", "Boo").
TEST(CapitalLinesTest, ACapitalisedWordShowsItsOwnLineNotALongerOne) {
  const test::DictdBuilder dict = test::WordsDictionary({
      {"book", "kitap"},
      {"Book of Kells", "Kells kitabı"},
      {"books", "kitaplar"},
      {"Books like this", "böyle kitaplar"},
      {"monday", "pazartesi"},
      {"Monday before Lent", "karnaval pazartesisi"},
      {"t", "te harfi"},
      {"Timbuktu", "Timbuktu"},
      {"time", "zaman"},
      {"Time for a break", "mola"},
      {"turkey", "hindi"},
      {"Turkey", "Türkiye"},
      {"Turkey red", "Türk kırmızısı"},
  });
  const test::ImportedLists shown = test::ConvertLines(dict, Only(false, false, true));
  const test::Typed kCases[] = {
      {"Book", "1. kitap"},
      {"Books", "1. kitaplar"},
      {"Monday", "1. pazartesi"},
      {"Time", "1. zaman"},
      {"T", "1. te harfi"},
      {"Turkey", "1. Türkiye"},
      // Beyond the word, the dictionary's own lines.
      {"Book ", "1. Kells kitabı"},
      {"Books ", "1. böyle kitaplar"},
      {"Monday b", "1. karnaval pazartesisi"},
      {"Time f", "1. mola"},
      {"Turkey ", "1. Türk kırmızısı"},
      // Texts that are no word.
      {"Ti", "1. Timbuktu"},
      {"Tim", "1. Timbuktu"},
      {"Tu", "1. Türkiye"},
      {"Mon", "1. pazartesi"},
      {"Boo", "1. kitap"},
      // Lower case as it was.
      {"books", "1. kitaplar"},
      {"time", "1. zaman"},
  };
  for (const auto& c : kCases) EXPECT_EQ(shown.ShownFor(c.typed), c.shown) << c.typed;

  // In an index out of order, a line the word begins with finds what it
  // found, and the word then finds that too.
  const test::ImportedLists unsorted = test::ConvertLines(
      test::WordsDictionary(
          {{"Books like this", "böyle kitaplar"}, {"Book", "Kitap"}, {"books", "kitaplar"}}),
      Only(false, false, true));
  EXPECT_EQ(unsorted.ShownFor("Book"), "1. böyle kitaplar");
  EXPECT_EQ(unsorted.ShownFor("Books"), "1. böyle kitaplar");
}

TEST(CapitalLinesTest, OnlyALowerCaseFirstLetterHasACapital) {
  const struct {
    const char* english;
    std::optional<std::string> capitalized;
  } kCases[] = {
      {"book", "Book"},
      {"x-ray", "X-ray"},
      {"ice cream", "Ice cream"},
      {"Book", {}},
      {"1st", {}},
      {"'em", {}},
      {"", {}},
      {"\xC3\xA0 la", "\xC3\x80 la"},
      // × and ÷ are no letters; nor is a lone lead byte.
      {"\xC3\xB7", {}},
      {"\xC3", {}},
      {"\xC3\xBE", "\xC3\x9E"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Capitalized(c.english), c.capitalized) << c.english;
}

// Every text that begins with a lower-case line finds with its first letter
// in upper case what it found: "B", "Bo", "Boo", "Book", "Books" show what
// "b" to "books" show; and every text found before is found still.
TEST(CapitalLinesTest, ACapitalisedTextFindsPrefixByPrefixWhatItsLowerCaseFinds) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(test::TinyFormsTexts());
  const test::DictdBuilder dict = test::TinyEnglishDictionary();
  const test::ImportedLists before =
      test::ConvertLines(dict, Only(false, false, false), &morphology);
  const test::ImportedLists after = test::ConvertLines(dict, Only(false, true, true), &morphology);
  std::size_t tried = 0;
  for (const std::string& line : before.english) {
    for (std::size_t length = 1; length <= line.size(); ++length) {
      const std::string typed = line.substr(0, length);
      EXPECT_EQ(after.ShownFor(typed), before.ShownFor(typed)) << typed;
      if (const std::optional<std::string> capital = Capitalized(typed)) {
        EXPECT_EQ(after.ShownFor(*capital), before.ShownFor(typed)) << *capital;
        ++tried;
      }
    }
  }
  EXPECT_GT(tried, 100u);
}

// A dictionary whose own words are the ones contractions are made of.
test::DictdBuilder ContractionWords() {
  test::DictdBuilder dict;
  dict.Add("00databaseutf8", "\n");
  std::vector<std::string_view> words;
  for (const Contraction& contraction : EnglishContractions()) {
    for (const std::string_view word : contraction.words) {
      if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
  }
  std::sort(words.begin(), words.end());
  for (const std::string_view word : words) {
    const std::string text(word);
    std::string entry = text;
    entry.append("\n1. ").append(text).append("-tr\n");
    dict.Add(text, entry);
  }
  return dict;
}

TEST(ContractionLinesTest, EachShowsTheEntriesOfItsWords) {
  test::DictdBuilder dict = ContractionWords();
  dict.Add("can't", "can't\n1. yapamaz\n").Add("don", "don\n1. giymek\n");
  const ConvertedLists lists = test::Convert(dict, Only(true, true, true));
  EXPECT_TRUE(lists.summary.contractions_planned);
  const test::ImportedLists shown = test::ImportedLists::Of(lists);
  const std::string dont = "do not: do: 1. do-tr | not: 1. not-tr";
  const test::Typed kCases[] = {
      {"don't", dont},
      {"Don't", dont},
      {"don\xE2\x80\x99t", dont},
      {"Don\xE2\x80\x99t", dont},
      // While it is typed, a word it begins with keeps its own line.
      {"don", "1. giymek"},
      {"don'", dont},
      {"do", "1. do-tr"},
      {"i'm", "I am: i: 1. i-tr | am: 1. am-tr"},
      {"I'm", "I am: i: 1. i-tr | am: 1. am-tr"},
      {"I", "1. i-tr"},
      {"it's", "it is, it has: it: 1. it-tr | is: 1. is-tr | has: 1. has-tr"},
      {"they'd", "they would, they had: they: 1. they-tr | would: 1. would-tr | had: 1. had-tr"},
      {"we've", "we have: we: 1. we-tr | have: 1. have-tr"},
      {"You'll", "you will: you: 1. you-tr | will: 1. will-tr"},
      {"who're", "who are: who: 1. who-tr | are: 1. are-tr"},
      {"won't", "will not: will: 1. will-tr | not: 1. not-tr"},
      {"shan't", "shall not: shall: 1. shall-tr | not: 1. not-tr"},
      {"Let's", "let us: let: 1. let-tr | us: 1. us-tr"},
      {"isn't", "is not: is: 1. is-tr | not: 1. not-tr"},
      {"needn't", "need not: need: 1. need-tr | not: 1. not-tr"},
      {"mustn't", "must not: must: 1. must-tr | not: 1. not-tr"},
      // The dictionary's own line stays, in each spelling, its words' senses
      // after it.
      {"can't", "1. yapamaz | can: 1. can-tr | not: 1. not-tr"},
      {"Can\xE2\x80\x99t", "1. yapamaz | can: 1. can-tr | not: 1. not-tr"},
      // No rule makes these.
      {"man's", std::nullopt},
      {"i've'd", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(shown.ShownFor(c.typed), c.shown) << c.typed;
}

// In an index out of order a contraction still stands after the words it
// begins with, however short: "i", listed last, typed whole shows its own
// line, not "i'd" (the list holds no "is" or "it", which would come first).
TEST(ContractionLinesTest, AWordItBeginsKeepsItsLineInAnIndexOutOfOrder) {
  const test::DictdBuilder words = ContractionWords();
  test::DictdBuilder dict;
  std::string i;
  for (const std::string& line : testing::ListLines(words.Index())) {
    if (line.starts_with("i\t")) {
      i = line;
    } else if (!line.starts_with("is\t") && !line.starts_with("it\t")) {
      dict.AddIndexLine(line);
    }
  }
  dict.AddIndexLine(i);
  const test::ImportedLists shown = test::ImportedLists::Of(ConvertDictionary(
      dict.Index(), words.Data(), false, {}, "index", "dict", nullptr, Only(true, false, false)));
  ASSERT_GT(shown.PlaceOf("i"), shown.PlaceOf("would"));
  EXPECT_EQ(shown.ShownFor("i"), "1. i-tr");
  EXPECT_EQ(shown.ShownFor("i'd"),
            "I would, I had: i: 1. i-tr | would: 1. would-tr | had: 1. had-tr");
}

// Each ' of a line is written ’, not only the first.
TEST(ApostropheLinesTest, EveryApostropheOfALineIsWrittenTypographically) {
  const std::string typographic =
      "fo\xE2\x80\x99"
      "c\xE2\x80\x99s\xE2\x80\x99le";
  EXPECT_EQ(WithTypographicApostrophes("fo'c's'le"), typographic);
  const test::ImportedLists shown =
      test::ConvertLines(test::WordsDictionary({{"fo'c's'le", "baş kasarası"}, {"fog", "sis"}}),
                         Only(false, true, false));
  EXPECT_EQ(shown.ShownFor(typographic), "1. baş kasarası");
  EXPECT_EQ(shown.ShownFor("fog"), "1. sis");
}

TEST(ContractionLinesTest, NoneWithoutAllTheirWordsOrInAnotherLanguage) {
  test::DictdBuilder german;
  german.Add("00databaseutf8", "\n")
      .Add("am", "am\n1. -de\n")
      .Add("not", "not\n1. sıkıntı\n")
      .Add("was", "was\n1. ne\n")
      .Add("will", "will\n1. istiyor\n");
  ConvertedLists lists = test::Convert(german, Only(true, true, true));
  EXPECT_FALSE(lists.summary.contractions_planned);
  EXPECT_EQ(lists.summary.contractions_added, 0u);
  EXPECT_EQ(test::ImportedLists::Of(lists).ShownFor("wasn't"), std::nullopt);

  // An English list that lacks a contraction's word has no line for it.
  test::DictdBuilder english = ContractionWords();
  english.Add("the", "the\n1. o\n");
  lists = test::Convert(english, Only(true, false, false));
  ASSERT_TRUE(lists.summary.contractions_planned);
  const std::size_t all = lists.summary.contractions_added;
  test::DictdBuilder without_shall;
  for (const std::string& line : testing::ListLines(english.Index())) {
    if (!line.starts_with("shall\t")) without_shall.AddIndexLine(line);
  }
  lists = ConvertDictionary(without_shall.Index(), english.Data(), false, {}, "index", "dict",
                            nullptr, Only(true, false, false));
  EXPECT_EQ(lists.summary.contractions_added, all - 1);
  EXPECT_EQ(test::ImportedLists::Of(lists).ShownFor("shan't"), std::nullopt);
}

}  // namespace
}  // namespace vorbix
