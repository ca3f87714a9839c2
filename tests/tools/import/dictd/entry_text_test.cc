// Flattening entries into Turkish lines, and the English lines of headwords.

#include "tools/import/dictd/entry_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tools/import/dictd/headword.h"

namespace vorbix {
namespace {

using namespace std::string_view_literals;

// The text is an entry as the dictionary holds it, the headword is spelled as in the index, and
// the line is the single line expected. The fields are views, so a row with a NUL inside needs the
// sv suffix on its literal.
struct FlattenCase {
  const char* name;
  std::string_view text;
  std::string_view headword;
  std::string_view line;
};

TEST(FlattenEntryTextTest, Cases) {
  // Pieces are joined with "; ", or with a blank after a full stop or a question mark. A new piece
  // starts at a sense number, after a blank line, or at a line indented no deeper than the piece.
  // So "1999." on a deeper line goes on with the piece, being too long for a sense number. The
  // headword line is matched by letters without regard to case: "aide-de-camp" is "aidedecamp". In
  // the row with a mark inside another, taking out the inner one leaves EF BB BF again, so a
  // single pass would not do.
  const FlattenCase cases[] = {
      {"NumberedSensesJoinedWithSemicolons", "push /pˈʊʃ/\n1. itmek, dürtmek\n2. sürmek\n", "push",
       "1. itmek, dürtmek; 2. sürmek"},
      {"NoSemicolonAfterAFullStop", "lash /lˈaʃ/\n1. kamçı.\n2. kirpik?\n3. vuruş\n", "lash",
       "1. kamçı. 2. kirpik? 3. vuruş"},
      {"HeadwordLineWithoutPronunciation", "odd\n1. tek\n", "odd", "1. tek"},
      {"BracketPronunciation", "odd [ɒd]\n1. tek\n", "odd", "1. tek"},
      // FreeDict eng-deu gives the word class after the pronunciation.
      {"WordClassAfterThePronunciation", "be /bˈiː/ <v>\nsein <v>\n", "be", "sein <v>"},
      {"WordClassWithoutAPronunciationStays", "be <v>\nsein\n", "be", "be <v>; sein"},
      // The index keeps letters only; the first line keeps the spelling.
      {"HeadwordSpelledOtherwise", "aide-de-camp /ˈeɪd də kˈamp/\n1. yaver\n", "aidedecamp",
       "1. yaver"},
      {"HeadwordInOtherCase", "Ankara /ˈaŋkəɹə/\n1. Ankara\n", "ankara", "1. Ankara"},
      {"NonAsciiHeadword", "café /kafe/\n1. kahvehane\n", "café", "1. kahvehane"},
      // A first line that says more than the headword is a translation.
      {"FirstLineThatIsATranslationStays", "apple elma\n", "apple", "apple elma"},
      {"OtherWordFirstStays", "pear /peə/\n1. armut\n", "apple", "pear /peə/; 1. armut"},
      {"OnlyTheFirstLineIsDropped", "odd\nodd\n", "odd", "odd"},
      {"OnlyTheHeadwordLine", "odd /ɒd/\n", "odd", ""},
      {"Empty", "", "odd", ""},
      {"LeadingBlankLinesBeforeTheHeadwordLine", "\n  \nodd\n1. tek\n", "odd", "1. tek"},
      {"UnnumberedLinesArePieces", "elma\nelma ağacı\n", "apple", "elma; elma ağacı"},
      {"DeeperIndentContinues", "  1. su,\n     içme suyu\n  2. sulamak\n", "water",
       "1. su, içme suyu; 2. sulamak"},
      {"SameIndentIsANewPiece", "  su\n  içme suyu\n", "water", "su; içme suyu"},
      {"BlankLineEndsAPiece", "  su\n\n     içme suyu\n", "water", "su; içme suyu"},
      {"ParenthesisedNumbers", "1) su\n2) sulamak\n", "water", "1) su; 2) sulamak"},
      {"YearIsNoSenseNumber", "  su\n   1999. yıl\n", "water", "su 1999. yıl"},
      {"WhitespaceRunsCollapse", "x\n1.  a \t b  \n", "x", "1. a b"},
      {"CrLfLineEnds", "x /x/\r\n1. a\r\n2. b\r\n", "x", "1. a; 2. b"},
      {"CrAndByte26BecomeBlanks",
       "x\n1. a\rb\x1a"
       "c\x1a\n",
       "x", "1. a b c"},
      {"OtherControlBytesBecomeBlanks",
       "x\n1. a\0b\x7f"
       "c\x01\n"sv,
       "x", "1. a b c"},
      {"ByteOrderMarksDropped",
       "\xEF\xBB\xBFx\n\xEF\xBB\xBF"
       "1. a\xEF\xBB\xBF\n",
       "x", "1. a"},
      {"ByteOrderMarkBetweenBlanks", "x\na \xEF\xBB\xBF b\n", "x", "a b"},
      {"ByteOrderMarkInsideAnother",
       "x\na\xEF\xEF\xBB\xBF\xBB\xBF"
       "b\n",
       "x", "ab"},
      // Bytes that are not UTF-8 are not this program's to mend.
      {"OtherBytesKept", "x\n1. \xFE\xC4\n", "x", "1. \xFE\xC4"},
  };
  for (const FlattenCase& c : cases) {
    EXPECT_EQ(FlattenEntryText(c.text, c.headword), c.line) << c.name;
  }
}

// The line that gives the pronunciation is the one that flattening leaves
// out, as restating the headword.
TEST(EntryPronunciationTest, Cases) {
  struct Case {
    std::string_view text;
    std::string_view headword;
    // Whether the first line that is not blank only repeats the headword, and so is left out by
    // flattening.
    bool restates;
    std::string_view pronunciation;
  };
  // A line can restate the headword and still give no pronunciation, as "book" alone does. Slashes
  // on later lines are not looked at, and a line that starts with another word gives nothing even
  // if it has a pronunciation.
  const Case cases[] = {
      {"book /bˈʊk/\n1. kitap\n", "book", true, "/bˈʊk/"},
      {"odd [ɒd]\n1. tek\n", "odd", true, "[ɒd]"},
      {"\n  \naide-de-camp  /ˈeɪd də kˈamp/ \n1. yaver\n", "aidedecamp", true, "/ˈeɪd də kˈamp/"},
      // With FreeDict eng-deu's word classes after it.
      {"be /bˈiː/ <v, intr> <x>\nsein\n", "be", true, "/bˈiː/ <v, intr> <x>"},
      {"b.e. /bˈiː ˈiː/\n1. (kıs.)\n", "be", true, "/bˈiː ˈiː/"},
      {"pear /peə/\n1. armut\n", "apple", false, ""},
      {"book\n1. kitap /not this/\n", "book", true, ""},
      // A pronunciation must be closed; an empty one is what it is.
      {"book /\n", "book", true, ""},
      {"book //\n", "book", true, "//"},
      {"", "book", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryPronunciation(c.text, c.headword), c.pronunciation) << c.text;
    // The loop below skips blank lines before the head line, as flattening does, so that both look
    // at the same line.
    std::string_view rest = c.text;
    while (rest.starts_with('\n') || rest.starts_with(' ')) rest.remove_prefix(1);
    // Flattened text is tidied, so the line must be tidied as well before the two are compared.
    // When there is no line end, find gives npos and substr takes all that is left.
    const std::string head_line = TidyLine(rest.substr(0, rest.find('\n')));
    const std::string flat = FlattenEntryText(c.text, c.headword);
    // A head line still standing at the start of the flattened text was not dropped: "pear /peə/;
    // 1. armut" starts with "pear /peə/", so that row is false, while "1. kitap" does not start
    // with "book /bˈʊk/". A row whose second line began with the same text as its head line would
    // fool this check.
    EXPECT_EQ(!head_line.empty() && !flat.starts_with(head_line), c.restates) << c.text;
  }
}

TEST(FlattenEntryTextTest, LeavesNoLineEndNoByte26AndNoByteOrderMark) {
  // Every short mix of the awkward bytes.
  const std::string_view parts[] = {"\r",       "\n", "\x1a", "\xEF\xBB\xBF", "\xEF",
                                    "\xBB\xBF", "a",  " ",    "1. "};
  for (const std::string_view a : parts) {
    for (const std::string_view b : parts) {
      for (const std::string_view c : parts) {
        // Nine parts in three places make 729 texts. Some form a byte-order mark only once joined,
        // such as EF and then BB BF, or EF, a whole mark and BB BF. The "x" ends them all in a
        // letter, and since no text spells the headword "h", no first line is dropped as a head
        // line.
        const std::string text = std::string(a) + std::string(b) + std::string(c) + "x";
        const std::string line = FlattenEntryText(text, "h");
        EXPECT_EQ(line.find_first_of("\r\n\x1a"), std::string::npos) << text;
        EXPECT_EQ(line.find("\xEF\xBB\xBF"), std::string::npos) << text;
        // Blanks made from control bytes must be trimmed as typed ones are: "\r", "\r" and "\n"
        // before the "x" leave just "x".
        EXPECT_FALSE(line.starts_with(' ') || line.ends_with(' ')) << text;
      }
    }
  }
}

TEST(JoinEntryTextsTest, SeparatesEntriesAndSkipsEmptyOnes) {
  EXPECT_EQ(JoinEntryTexts(std::vector<std::string>{"1. a; 2. b", "1. c"}), "1. a; 2. b | 1. c");
  // Empty texts at the start, in the middle and at the end must leave no separator behind.
  EXPECT_EQ(JoinEntryTexts(std::vector<std::string>{"", "1. c", "", "1. d", ""}), "1. c | 1. d");
  EXPECT_EQ(JoinEntryTexts(std::vector<std::string>{"", ""}), "");
  EXPECT_EQ(JoinEntryTexts(std::vector<std::string>{}), "");
}

struct HeadwordCase {
  std::string_view raw;
  std::string_view line;
};

TEST(CleanHeadwordTest, Cases) {
  // Unlike flattened text, a headword keeps its blanks: a control byte turns into one blank and
  // nothing is trimmed or collapsed, so "\r" gives " ". All byte-order marks at the start are
  // dropped, not just the first, or the second would then stand at the start.
  const HeadwordCase cases[] = {
      {"apple", "apple"},
      {"Çay bahçesi", "Çay bahçesi"},
      {"a\rb\x1a"
       "c",
       "a b c"},
      {"a\nb", "a b"},
      {"\xEF\xBB\xBF"
       "apple",
       "apple"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "apple",
       "apple"},
      // Only at the start could one be taken for the list's own mark.
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
      {"\xEF\xBB\xBF", ""},
      {"\r", " "},
      {"  blanks kept  ", "  blanks kept  "},
  };
  for (const HeadwordCase& c : cases) {
    EXPECT_EQ(CleanHeadword(c.raw), c.line) << c.raw;
  }
}

TEST(HeadwordTest, MetadataNames) {
  // Both spellings count, with dashes and without, and what follows "database" is free.
  for (const std::string_view name : {"00databaseutf8", "00databaseinfo", "00-database-short",
                                      "00-database-utf8", "00databasealphabet"}) {
    EXPECT_TRUE(IsMetadataHeadword(name)) << name;
  }
  // A name must start with the whole prefix: "00data" stops short of it, and "a00databaseinfo" has
  // it too late.
  for (const std::string_view name : {"00", "00data", "0database", "a00databaseinfo", "database"}) {
    EXPECT_FALSE(IsMetadataHeadword(name)) << name;
  }
  EXPECT_TRUE(IsUtf8Marker("00databaseutf8"));
  EXPECT_TRUE(IsUtf8Marker("00-database-utf8"));
  // The marker is matched as a whole name, not by its start, unlike the metadata names above.
  EXPECT_FALSE(IsUtf8Marker("00databaseutf8x"));
  EXPECT_FALSE(IsUtf8Marker("00databaseinfo"));
}

}  // namespace
}  // namespace vorbix
