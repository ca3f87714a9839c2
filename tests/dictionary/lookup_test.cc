// The lookup: which Turkish line a typed text brings up.

#include "dictionary/lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

// One row holds the whole contents of both lists, the typed text and the expected answer. An empty
// answer and no answer differ: "book" against a one-line Turkish list matches but has no partner
// and gives "", while "Apple" matches no English line and gives nullopt.
struct LookupCase {
  const char* name;
  std::string english;
  std::string turkish;
  std::string text;
  std::optional<std::string> shown;  // Nothing: no English line matched.
};

// The first line begins with the second, so typing "app" shows that order decides and not the
// exact match. The repeated "book" has two different translations, so the answer tells which of
// the two lines was taken.
const std::string kEnglish = "apple\napp\nbook\nbook\n";
const std::string kTurkish = "elma\nuygulama\nkitap\ndefter\n";

const std::vector<LookupCase>& LookupCases() {
  static const std::vector<LookupCase> cases = {
      {"FirstLine", kEnglish, kTurkish, "apple", "elma"},
      {"PrefixOfFirstLine", kEnglish, kTurkish, "a", "elma"},
      {"EarlierLineThatBeginsWithTheTextWins", kEnglish, kTurkish, "app", "elma"},
      {"FirstOfRepeatedLinesWins", kEnglish, kTurkish, "book", "kitap"},
      {"TextInsideALineIsNoMatch", "pineapple\nbook\napple\n", "ananas\nkitap\nelma\n", "apple",
       "elma"},
      {"CaseSensitive", kEnglish, kTurkish, "Apple", std::nullopt},
      {"TrailingBlankMustBeThere", kEnglish, kTurkish, "app ", std::nullopt},
      {"TrailingBlankMatchesBlank", "app\napp le\n", "a\nb\n", "app ", "b"},
      {"LeadingBlankIsContent", " apple\napple\n", "a\nb\n", "apple", "b"},
      {"TextLongerThanEveryLine", kEnglish, kTurkish, "applesauce", std::nullopt},
      {"EmptyTextMatchesNothing", kEnglish, kTurkish, "", std::nullopt},
      {"NothingMatchesAnEmptyLine", "\nbook\n", "bos\nkitap\n", "b", "kitap"},
      {"EmptyEnglishList", "", "a\nb\n", "apple", std::nullopt},
      // A Turkish list longer than the English one gives no unpaired line.
      {"NoMatchShowsNoUnpairedTurkishLine", "apple\n", "elma\nfazla\n", "zebra", std::nullopt},
      {"ShortTurkishListGivesEmptyLine", kEnglish, "elma\n", "book", ""},
      {"EmptyTurkishList", kEnglish, "", "apple", ""},
      {"CrOnlyEnds", "apple\rapp\rbook\r", "elma\ruygulama\rkitap\r", "boo", "kitap"},
      {"MixedEnds", "apple\r\napp\rbook\n", "elma\nuygulama\r\nkitap", "boo", "kitap"},
      {"MatchAfterCrComesFirst", "x\rapple\napple pie\n", "0\n1\n2\n", "apple", "1"},
      {"MatchAfterLfComesFirst", "x\napple\rapple pie\r", "0\n1\n2\n", "apple", "1"},
      {"LfCrAddsAnEmptyLine", "apple\n\rbook\n", "elma\nbos\nkitap\n", "book", "kitap"},
      {"EnglishAfterSubIsNeverCompared",
       "apple\n\x1a"
       "book\n",
       "elma\nkitap\n", "book", std::nullopt},
      {"EnglishLineCutAtSub", "bo\x1aok\n", "kitap\n", "boo", std::nullopt},
      {"TurkishLineCutAtSub", "apple\nbook\n",
       "elma\nkit\x1a"
       "ap\n",
       "book", "kit"},
      {"TurkishLinesAfterSubAreEmpty", "apple\nbook\n",
       "el\x1a"
       "ma\nkitap\n",
       "book", ""},
      {"LongEnglishLine", std::string(300, 'a') + "b\nc\n", "uzun\nkisa\n", std::string(300, 'a'),
       "uzun"},
      {"LongTurkishLine", "apple\n", std::string(5000, 'e') + "\n", "app", std::string(5000, 'e')},
      {"TurkishLetters",
       "cat\n\xC3\xA7"
       "ay\n",
       "kedi\ntea\n", "\xC3\xA7", "tea"},
      {"CombiningMarkIsAnotherText",
       "c\xCC\xA7"
       "ay\n",
       "tea\n", "\xC3\xA7", std::nullopt},
      {"TurkishCaseIsExact", "\xC4\xB1s\xC4\xB1k\n", "light\n", "I", std::nullopt},
      {"ByteOrderMarkOnEnglishFirstLine",
       "\xEF\xBB\xBF"
       "apple\nbook\n",
       "elma\nkitap\n", "apple", "elma"},
      {"ByteOrderMarkOnTurkishFirstLine", "apple\n",
       "\xEF\xBB\xBF"
       "elma\n",
       "apple", "elma"},
      {"LineEndInTextMatchesNothing", "ab\ncd\n", "x\ny\n", "ab\ncd", std::nullopt},
      {"TurkishLineKeepsItsBytes", "x\n", "<b>\t\xFF</b> \n", "x", "<b>\t\xFF</b> "},
  };
  return cases;
}

// The parameter is an index into the table, not the row itself, so the range of indexes and the
// test names below must come from the same table.
class LookupTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  const LookupCase& Case() const { return LookupCases()[GetParam()]; }
  testing::TempFolder folder_;
};

TEST_P(LookupTest, ShowsThePairedTurkishLine) {
  folder_.Write("share/english", Case().english);
  folder_.Write("share/turkish", Case().turkish);
  // Small buffers put the edge between bytes that belong together: with size 1 each byte of a CR
  // LF or a byte order mark comes in a separate fill. The answer must not depend on the size.
  for (const std::size_t buffer_size :
       {std::size_t{1}, std::size_t{3}, WordList::kDefaultBufferSize}) {
    WordList english(buffer_size);
    WordList turkish(buffer_size);
    english.Bind("share/english");
    turkish.Bind("share/turkish");
    english.Open();
    turkish.Open();
    // Twice in a row: both lists are reread from their first byte each time.
    EXPECT_EQ(LookUp(english, turkish, Case().text), Case().shown) << buffer_size;
    EXPECT_EQ(LookUp(english, turkish, Case().text), Case().shown) << buffer_size;
    // A lookup leaves both lists open whether or not it found a match, so the next one starts from
    // the same state.
    EXPECT_TRUE(english.IsOpen());
    EXPECT_TRUE(turkish.IsOpen());
  }
}

// Range leaves out its end, so size() gives exactly the valid indexes. GoogleTest needs each name
// to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, LookupTest, ::testing::Range(std::size_t{0}, LookupCases().size()),
                         [](const auto& info) { return LookupCases()[info.param].name; });

// Keeps one pair of open lists over several lookups, so that what one lookup leaves behind can
// affect the next.
class LookupFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("share/english", "apple\napplication\napp\nbanana\n");
    folder_.Write("share/turkish", "elma\nbasvuru\nuygulama\nmuz\n");
    english_.Bind("share/english");
    turkish_.Bind("share/turkish");
    english_.Open();
    turkish_.Open();
  }
  // Declared before the lists and so destroyed after them: the lists are gone before their folder
  // is.
  testing::TempFolder folder_;
  WordList english_;
  WordList turkish_;
};

TEST_F(LookupFlowTest, TypingLetterByLetter) {
  EXPECT_EQ(LookUp(english_, turkish_, "b"), "muz");
  EXPECT_EQ(LookUp(english_, turkish_, "ap"), "elma");
  EXPECT_EQ(LookUp(english_, turkish_, "appli"), "basvuru");
  EXPECT_EQ(LookUp(english_, turkish_, ""), std::nullopt);
}

// Taking a list away while it is open: Windows refuses that to every program,
// since the list is open without sharing.
#ifndef _WIN32
TEST_F(LookupFlowTest, ListThatCannotBeReopenedFailsAndTheNextLookupRetries) {
  // The open handle survives the rename, so the lookup fails only because it opens the list again
  // by its name.
  std::filesystem::rename("share/english", "share/english.away");
  try {
    LookUp(english_, turkish_, "apple");
    // Reached only if the lookup did not throw; without it, a missing error would pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const IOError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  EXPECT_FALSE(english_.IsOpen());
  // The Turkish list is not touched when the English one fails.
  EXPECT_TRUE(turkish_.IsOpen());
  std::filesystem::rename("share/english.away", "share/english");
  // The English list is still closed here, so this passes only if the lookup itself opens it; the
  // caller need not repair anything after a failure.
  EXPECT_EQ(LookUp(english_, turkish_, "banana"), "muz");
}

TEST_F(LookupFlowTest, TurkishListThatCannotBeReopenedFails) {
  // The English list stays in place and "apple" is its first line, so the error can come only from
  // the Turkish side.
  std::filesystem::remove("share/turkish");
  try {
    LookUp(english_, turkish_, "apple");
    ADD_FAILURE() << "no error";
  } catch (const IOError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  // As with the English list, a failed reopening leaves the list closed and not on its old file.
  EXPECT_FALSE(turkish_.IsOpen());
}
#endif

}  // namespace
}  // namespace vorbix
