// Heads as the entries print them, and the alternatives they list. The heads
// are FreeDict's, as its English-Turkish entries begin.

#include "tools/import/dictd/printed_head.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vorbix {
namespace {

// Checks three functions on plain strings, mostly through tables whose rows give an input and its
// exact result. PrintedHead reads the head at the start of an entry's text and accepts it only
// when its reduced form equals the indexed headword. IndexForm shows that reduction by itself, and
// HeadAlternatives cuts a head at its commas into the words it lists. An empty result means that
// there is no such head or no list.
struct PrintedCase {
  const char* name;
  std::string_view text;
  std::string_view headword;
  std::string_view head;
};

// The head runs to the pronunciation, or to the end of the line if there is none. So "apple elma"
// is taken whole, reduces to "apple elma", differs from "apple" and gives nothing, as does "color"
// under "colour".
TEST(PrintedHeadTest, Cases) {
  const PrintedCase cases[] = {
      {"Hyphen", "after-dinner /ˌɑːftə dˈɪnə/\n1. akşam\n", "afterdinner", "after-dinner"},
      {"Apostrophe", "ain't /eɪnt/\n1. değil\n", "aint", "ain't"},
      {"Parentheses", "instal(l)ment /ɪnstˈɔːl/\n", "installment", "instal(l)ment"},
      {"Alternatives", "acclimate,acclimatize /əklˈaɪ/\n", "acclimateacclimatize",
       "acclimate,acclimatize"},
      {"SameAsIndexed", "apple /ˈæpəl/\n1. elma\n", "apple", "apple"},
      {"NoPronunciation", "odd\n1. tek\n", "odd", "odd"},
      {"BracketPronunciation", "odd [ɒd]\n", "odd", "odd"},
      {"BlanksMadePlain", "\n \r\n  aden,\t gulf  of  /x/ \n", "aden gulf of", "aden, gulf of"},
      {"PunctuationBeforeThePronunciation", "cheers ! /tʃˈiəz/\n", "cheers ", "cheers !"},
      {"CaseKept", "Ankara /ˈaŋkəɹə/\n", "ankara", "Ankara"},
      {"CrLf", "ain't /eɪnt/\r\n1. değil\r\n", "aint", "ain't"},
      {"AnotherWord", "color /kˈʌlə/\n1. renk\n", "colour", ""},
      {"ATranslationFirst", "apple elma\n", "apple", ""},
      {"OnlyAPronunciation", "/ɒd/\n", "odd", ""},
      {"Empty", "", "odd", ""},
      {"OnlyBlankLines", "\n  \n", "odd", ""},
  };
  for (const PrintedCase& c : cases) {
    EXPECT_EQ(PrintedHead(c.text, c.headword), c.head) << c.name;
  }
}

// ASCII capitals become small, punctuation goes and a run of blanks becomes one blank. In "cold -
// deck" the hyphen goes first and the two blanks left around it count as one run. A blank at the
// end stays, as in "cheers ", and the non-ASCII "Ç" keeps its case.
TEST(IndexFormTest, AsADictdIndexWritesIt) {
  EXPECT_EQ(IndexForm("Aden, Gulf  of"), "aden gulf of");
  EXPECT_EQ(IndexForm("ain't"), "aint");
  EXPECT_EQ(IndexForm("cheers !"), "cheers ");
  EXPECT_EQ(IndexForm("cold - deck"), "cold deck");
  EXPECT_EQ(IndexForm("ear(1)"), "ear1");
  EXPECT_EQ(IndexForm("Çay\tbahçesi"), "Çay bahçesi");
  EXPECT_EQ(IndexForm("-.,"), "");
}

// An empty list of alternatives means that the head is no list at all; a single one means that it
// has a comma but only one word came of it.
struct AlternativesCase {
  const char* name;
  std::string_view head;
  std::vector<std::string> alternatives;
};

// An end of a word replaces the first word from the last place where the end's first letter
// stands: "scimitar" with "-iter" is cut before its second "i" and gives "scim" + "iter". The
// first "i" would give "sciter". "-etar" finds no "e" there and is dropped.
TEST(HeadAlternativesTest, Cases) {
  const AlternativesCase cases[] = {
      {"CommaAndBlank", "agouti, agouty", {"agouti", "agouty"}},
      {"CommaAlone", "acclimate,acclimatize", {"acclimate", "acclimatize"}},
      {"BlankBeforeTheComma", "bark ,barque", {"bark", "barque"}},
      {"Three", "czar, tsar, tzar", {"czar", "tsar", "tzar"}},
      {"OtherFirstLetters", "kopeck, copeck", {"kopeck", "copeck"}},
      {"ShortWords", "am, ma", {"am", "ma"}},
      {"ShorterWordThatBeginsTheFirst", "potentiometer, pot", {"potentiometer", "pot"}},
      {"Phrases", "diesel engine, diesel motor", {"diesel engine", "diesel motor"}},
      {"InnerPunctuationKept", "brand-new, bran-new", {"brand-new", "bran-new"}},
      // Labels.
      {"LabelWithFullStop", "vapor , ing. vapour", {"vapor", "vapour"}},
      {"LabelAndBlank", "color, ing colour", {"color", "colour"}},
      {"LabelInParentheses", "harbor, (ing.) harbour", {"harbor", "harbour"}},
      {"LabelInTheWrongCodePage", "jail, (ýng.) gaol", {"jail", "gaol"}},
      {"LabelAgainstTheWord", "specter , (ing.)spectre", {"specter", "spectre"}},
      {"OtherLabel", "while , (eski) whiles", {"while", "whiles"}},
      {"WordThatBeginsLikeALabel", "engraft , ingraft", {"engraft", "ingraft"}},
      // Ends of words.
      {"HyphenedEnd", "poetic,-ical", {"poetic", "poetical"}},
      {"HyphenedEndReplacingLetters", "centimeter,-tre", {"centimeter", "centimetre"}},
      {"HyphenedEndThatIsAWord", "ward,-wards", {"ward", "wards"}},
      {"HyphenThenBlank", "pharmaceutic ,- ical", {"pharmaceutic", "pharmaceutical"}},
      {"LabelThenEnd", "stylize , ing. -ise", {"stylize", "stylise"}},
      {"EndWithoutHyphen", "graphic, ical", {"graphic", "graphical"}},
      {"EndWithTheFirstLetter", "isodynamic, ical", {"isodynamic", "isodynamical"}},
      {"EndAfterALabel", "realize, (ýng.) ise", {"realize", "realise"}},
      {"EndForEach", "scimitar ,-iter, -etar", {"scimitar", "scimiter"}},
      // Heads that name one word.
      {"SameTwice", "wasp, wasp", {"wasp"}},
      {"EndOfNoWord", "agouti, qy", {"agouti"}},
      {"EndOfNothing", "except,- ing", {"except"}},
      {"LabelAlone", "fiance, (eril)", {"fiance"}},
      {"TrailingComma", "atrabilious,", {"atrabilious"}},
      // Heads that list nothing.
      {"NoComma", "after-dinner", {}},
      {"InvertedName", "aden, gulf of", {}},
      {"InvertedNameOfCapitals", "Aden, Gulf Of", {}},
      {"Title", "grundy,mrs.", {}},
      {"TitleWithoutFullStop", "malaprop , mrs", {}},
      {"OnlyCommas", ", ,", {}},
      {"OnlyLabels", "(f.), (f.)", {}},
  };
  for (const AlternativesCase& c : cases) {
    EXPECT_EQ(HeadAlternatives(c.head), c.alternatives) << c.name;
  }
}

TEST(HeadAlternativesTest, LongHeadsListNothing) {
  std::string head = "agouti, agouty";
  // Pads the second word until the head has exactly the greatest length still split; one byte more
  // and the whole head lists nothing, rather than being cut short.
  head.resize(kMaxListingHead, 'y');
  EXPECT_EQ(HeadAlternatives(head).size(), 2u);
  head += 'y';
  EXPECT_EQ(HeadAlternatives(head), std::vector<std::string>{});
}

TEST(HeadAlternativesTest, JoiningTheEndOfAWordMakesNoByteOrderMark) {
  // The end "\xBB\xBF..." joins the first piece after its "\xEF".
  const std::vector<std::string> alternatives = HeadAlternatives("x\xEF\xBBy, -\xBB\xBFz");
  // The join gives "x", the three bytes of the mark, then "z". Neither piece holds the whole mark,
  // so it can only be removed after joining. The assertion stops the test before the index below
  // could reach past the end.
  ASSERT_EQ(alternatives.size(), 2u);
  EXPECT_EQ(alternatives[1], "xz");
}

}  // namespace
}  // namespace vorbix
