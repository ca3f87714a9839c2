#include "tools/import/morphology/morphology_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tools/import/import_error.h"

namespace vorbix {
namespace {

using testing::SystemText;

std::string ErrorOf(const auto& call) {
  try {
    call();
  } catch (const ImportError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(MorphologyFilesTest, ReadsWholeFilesAndRefusesOthersByName) {
  testing::TempFolder folder;
  folder.Write("whole", "a\nb\n");
  folder.Write("empty", "");
  folder.Write("cut", "a\nbo");
  EXPECT_EQ(ReadMorphologyFile("whole"), "a\nb\n");
  EXPECT_EQ(ErrorOf([] { ReadMorphologyFile("none"); }),
            "none: cannot open: " + SystemText(ENOENT));
  EXPECT_EQ(ErrorOf([] { ReadMorphologyFile("empty"); }), "empty: the file is empty");
  EXPECT_EQ(ErrorOf([] { ReadMorphologyFile("cut"); }),
            "cut: ends in the middle of a line: the file is cut short");
}

TEST(MorphologyFilesTest, WordnetIndex) {
  const std::string index =
      "  1 This software and database is being provided to you, the LICENSEE, by  \n"
      "  2 Princeton University under the following license.  \n"
      "book n 2 1 @ 2 0 06410904 02870092  \n"
      "ice_cream n 1 2 @ ~ 1 0 07609840  \r\n";
  EXPECT_EQ(ParseWordnetIndex(index, 'n', "index.noun"),
            (std::vector<WordnetLemma>{{"book", 0}, {"ice_cream", 0}}));
  // The tagged senses stand after the pointers' symbols, however many.
  EXPECT_EQ(ParseWordnetIndex("lace n 2 3 @ ~ + 2 1 1 2  \nrep n 2 0 2 0 1 2\n", 'n', "index.noun"),
            (std::vector<WordnetLemma>{{"lace", 1}, {"rep", 0}}));
  // A verb index is no noun index, and a line of one field is no index line.
  EXPECT_EQ(ErrorOf([] { ParseWordnetIndex("book n 2 1 @ 2 0 06410904  \n", 'v', "index.verb"); }),
            "index.verb:1: not a line of a WordNet index of part of speech 'v' (\"LEMMA v SYNSETS "
            "POINTERS [SYMBOL...] SENSES TAGGED OFFSET...\")");
  // A line cut short before its tagged senses or its offsets, or whose
  // counts are no numbers, is none either.
  const std::string kNotNoun =
      ": not a line of a WordNet index of part of speech 'n' (\"LEMMA n SYNSETS POINTERS "
      "[SYMBOL...] SENSES TAGGED OFFSET...\")";
  for (const char* line : {"book", "book n 1", "book n 2 1 @ 2 0", "book n 2 2 @ 2 0 06410904",
                           "book n 2 x @ 2 0 06410904", "book n 2 1 @ 2 -1 06410904"}) {
    EXPECT_EQ(ErrorOf([line] {
                ParseWordnetIndex("book n 2 1 @ 2 0 06410904\n" + std::string(line) + "\n", 'n',
                                  "index.noun");
              }),
              "index.noun:2" + kNotNoun)
        << line;
  }
  EXPECT_EQ(ErrorOf([] { ParseWordnetIndex("  1 licence only\n", 'n', "index.noun"); }),
            "index.noun: no lemmas in this WordNet index");
}

TEST(MorphologyFilesTest, ExceptionList) {
  const std::vector<IrregularForm> forms =
      ParseExceptionList("axes ax axis\r\nchildren child\n", "noun.exc");
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].form, "axes");
  EXPECT_EQ(forms[0].bases, (std::vector<std::string>{"ax", "axis"}));
  EXPECT_EQ(forms[1].form, "children");
  EXPECT_EQ(forms[1].bases, (std::vector<std::string>{"child"}));
  EXPECT_EQ(ErrorOf([] { ParseExceptionList("took take\ntaken\n", "verb.exc"); }),
            "verb.exc:2: not a line of a WordNet exception list (\"FORM BASE [BASE...]\")");
  EXPECT_EQ(ErrorOf([] { ParseExceptionList("took take\n\n", "verb.exc"); }),
            "verb.exc:2: not a line of a WordNet exception list (\"FORM BASE [BASE...]\")");
}

TEST(MorphologyFilesTest, SpellingList) {
  EXPECT_EQ(ParseSpellingList("A's\nbook\r\nbooks\n", "american-english"),
            (std::vector<std::string>{"A's", "book", "books"}));
  for (const char* bad : {"book\n\nbooks\n", "book\nice cream\n", "book\nbo\x01ok\n"}) {
    EXPECT_EQ(ErrorOf([bad] { ParseSpellingList(bad, "words"); }),
              "words:2: not a word: a word list holds one word a line")
        << bad;
  }
}

}  // namespace
}  // namespace vorbix
