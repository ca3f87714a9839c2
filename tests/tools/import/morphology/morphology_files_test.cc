/*
 * Checks the reader of whole morphology files and the parsers for WordNet's index, exception and
 * data files and for plain spelling lists. The parsers get their text directly, together with a
 * name that error messages begin with, so only the reader's test needs files on disk. Malformed
 * input is mostly placed on the second line, after a good one, and the ImportError must then say
 * ":2". ErrorOf() turns the exception into text, so the tests can compare messages in full.
 */
#include "tools/import/morphology/morphology_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

using testing::SystemText;

// A call that does not throw yields "(no error)", which then fails the comparison with the
// expected message. An exception of another type passes through and fails the test.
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
  // The last line has no newline, which is how a file that was cut short is recognised.
  folder.Write("cut", "a\nbo");
  EXPECT_EQ(ReadMorphologyFile("whole"), "a\nb\n");
  EXPECT_EQ(ErrorOf([] { ReadMorphologyFile("none"); }),
            "none: cannot open: " + SystemText(ENOENT));
  EXPECT_EQ(ErrorOf([] { ReadMorphologyFile("empty"); }), "empty: the file is empty");
  EXPECT_EQ(ErrorOf([] { ReadMorphologyFile("cut"); }),
            "cut: ends in the middle of a line: the file is cut short");
}

TEST(MorphologyFilesTest, WordnetIndex) {
  // In the "book" line, 2 counts the synsets, 1 the pointer symbols (the "@"), the next 2 the
  // senses and 0 the tagged ones; two offsets follow. Lines that begin with blanks are the licence
  // and give no lemma. Trailing blanks and a carriage return are accepted.
  const std::string index =
      "  1 This software and database is being provided to you, the LICENSEE, by  \n"
      "  2 Princeton University under the following license.  \n"
      "book n 2 1 @ 2 0 06410904 02870092  \n"
      "ice_cream n 1 2 @ ~ 1 0 07609840  \r\n";
  // Offsets are decimal in spite of their leading zeros: 06410904 is 6410904. The underscore of
  // "ice_cream" is kept.
  EXPECT_EQ(
      ParseWordnetIndex(index, 'n', "index.noun"),
      (std::vector<WordnetLemma>{{"book", 0, {6410904, 2870092}}, {"ice_cream", 0, {7609840}}}));
  // The tagged senses stand after the pointers' symbols, however many.
  EXPECT_EQ(ParseWordnetIndex("lace n 2 3 @ ~ + 2 1 1 2  \nrep n 2 0 2 0 1 2\n", 'n', "index.noun"),
            (std::vector<WordnetLemma>{{"lace", 1, {1, 2}}, {"rep", 0, {1, 2}}}));
  // A verb index is no noun index, and a line of one field is no index line.
  EXPECT_EQ(ErrorOf([] { ParseWordnetIndex("book n 2 1 @ 2 0 06410904  \n", 'v', "index.verb"); }),
            "index.verb:1: not a line of a WordNet index of part of speech 'v' (\"LEMMA v SYNSETS "
            "POINTERS [SYMBOL...] SENSES TAGGED OFFSET...\")");
  // A line cut short before its tagged senses or its offsets, or whose
  // counts are no numbers, is none either.
  const std::string kNotNoun =
      ": not a line of a WordNet index of part of speech 'n' (\"LEMMA n SYNSETS POINTERS "
      "[SYMBOL...] SENSES TAGGED OFFSET...\")";
  // "book n 2 2 @ 2 0 06410904" promises two symbols but has one. The 2 is then taken as a symbol,
  // 0 as the senses and 06410904 as the tagged count, which leaves no offsets. The last three
  // lines hold counts or offsets that are not made of digits alone.
  for (const char* line :
       {"book", "book n 1", "book n 2 1 @ 2 0", "book n 2 2 @ 2 0 06410904",
        "book n 2 x @ 2 0 06410904", "book n 2 1 @ 2 -1 06410904", "book n 2 1 @ 2 0 0641090x"}) {
    EXPECT_EQ(ErrorOf([line] {
                ParseWordnetIndex("book n 2 1 @ 2 0 06410904\n" + std::string(line) + "\n", 'n',
                                  "index.noun");
              }),
              "index.noun:2" + kNotNoun)
        << line;
  }
  // No single line is at fault here, so the message has no line number.
  EXPECT_EQ(ErrorOf([] { ParseWordnetIndex("  1 licence only\n", 'n', "index.noun"); }),
            "index.noun: no lemmas in this WordNet index");
}

TEST(MorphologyFilesTest, ExceptionList) {
  // A form may have several bases, which keep their order, and the carriage return must not end up
  // in "axis".
  const std::vector<IrregularForm> forms =
      ParseExceptionList("axes ax axis\r\nchildren child\n", "noun.exc");
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].form, "axes");
  EXPECT_EQ(forms[0].bases, (std::vector<std::string>{"ax", "axis"}));
  EXPECT_EQ(forms[1].form, "children");
  EXPECT_EQ(forms[1].bases, (std::vector<std::string>{"child"}));
  EXPECT_EQ(ErrorOf([] { ParseExceptionList("took take\ntaken\n", "verb.exc"); }),
            "verb.exc:2: not a line of a WordNet exception list (\"FORM BASE [BASE...]\")");
  // An empty line is an error too and is not skipped.
  EXPECT_EQ(ErrorOf([] { ParseExceptionList("took take\n\n", "verb.exc"); }),
            "verb.exc:2: not a line of a WordNet exception list (\"FORM BASE [BASE...]\")");
}

TEST(MorphologyFilesTest, SpellingList) {
  // Capitals and apostrophes are allowed here, although IsPlainWord() refuses them.
  EXPECT_EQ(ParseSpellingList("A's\nbook\r\nbooks\n", "american-english"),
            (std::vector<std::string>{"A's", "book", "books"}));
  // The second line is in turn empty, two words, and a word with a control character in it.
  for (const char* bad : {"book\n\nbooks\n", "book\nice cream\n", "book\nbo\x01ok\n"}) {
    EXPECT_EQ(ErrorOf([bad] { ParseSpellingList(bad, "words"); }),
              "words:2: not a word: a word list holds one word a line")
        << bad;
  }
}

TEST(MorphologyFilesTest, WordnetData) {
  const std::string data =
      "  1 This software and database is being provided to you, the LICENSEE, by  \n"
      "00000010 00 a 02 dark 0 black(p) 0 002 + 00000040 n 0101 & 00000070 a 0000 | dim  \n"
      "00000070 00 s 01 dusky 0 001 + 00000080 n 0102 | rather dark  \r\n";
  const WordnetData parsed = ParseWordnetData(data, 'a', "data.adj");
  // The second synset is marked 's' and not 'a', but still belongs to the adjectives.
  ASSERT_EQ(parsed.synsets.size(), 2u);
  EXPECT_EQ(parsed.synsets[0].offset, 10u);
  EXPECT_EQ(parsed.synsets[0].word_count, 2u);
  EXPECT_EQ(parsed.synsets[1].offset, 70u);
  // The words of all synsets lie in one list: "dark" is 0 and "black" is 1, so the second synset
  // starts at 2.
  EXPECT_EQ(parsed.synsets[1].first_word, 2u);
  // Licence lines are skipped but counted, so that the number matches the file.
  EXPECT_EQ(parsed.synsets[1].line, 3u);
  // An adjective's place in a sentence is no part of the word.
  EXPECT_EQ(parsed.words, (std::vector<std::string_view>{"dark", "black", "dusky"}));
  // The '+' pointers only ("&" is similarity), their words counted from 1 in
  // the file.
  ASSERT_EQ(parsed.derivations.size(), 2u);
  EXPECT_EQ(parsed.derivations[0].synset, 0u);
  EXPECT_EQ(parsed.derivations[0].source_word, 0u);
  EXPECT_EQ(parsed.derivations[0].target_part, 'n');
  EXPECT_EQ(parsed.derivations[0].target_offset, 40u);
  // "0101" holds two digits for the source word and two for the target, both from 1, and the
  // parser stores them from 0. The "0102" of the second pointer thus gives target word 1.
  EXPECT_EQ(parsed.derivations[0].target_word, 0u);
  EXPECT_EQ(parsed.derivations[1].synset, 1u);
  EXPECT_EQ(parsed.derivations[1].target_word, 1u);
  EXPECT_EQ(parsed.derivations[1].line, 3u);

  // A verb's frames follow its pointers.
  const WordnetData verbs = ParseWordnetData(
      "00000020 29 v 01 win 0 001 + 00000040 n 0101 02 + 08 00 + 09 00 | be the winner  \n", 'v',
      "data.verb");
  EXPECT_EQ(verbs.words, (std::vector<std::string_view>{"win"}));
  // The frames use "+" as well. The pointer count of 001 has to end the pointers before them, or
  // "+ 08 00" would be read as another derivation.
  EXPECT_EQ(verbs.derivations.size(), 1u);
  EXPECT_EQ(verbs.synsets[0].lex_file, 29u);
  EXPECT_TRUE(verbs.hypernyms.empty());

  // A noun's hypernyms, of an instance too, to nouns only.
  const WordnetData nouns = ParseWordnetData(
      "00000030 05 n 01 bee 0 003 @ 00000020 n 0000 + 00000040 v 0101 ~ 00000050 n 0000 | an "
      "insect  \n00000060 18 n 01 darwin 0 001 @i 00000070 n 0000 | a naturalist  \n",
      'n', "data.noun");
  EXPECT_EQ(nouns.synsets[0].lex_file, 5u);
  // Of the four pointers, "@" and "@i" count as hypernyms; "+" is a derivation, and "~" points the
  // other way, to a narrower synset.
  ASSERT_EQ(nouns.hypernyms.size(), 2u);
  EXPECT_EQ(nouns.hypernyms[0].synset, 0u);
  EXPECT_EQ(nouns.hypernyms[0].target_offset, 20u);
  EXPECT_EQ(nouns.hypernyms[1].synset, 1u);
  EXPECT_EQ(nouns.hypernyms[1].target_offset, 70u);
}

TEST(MorphologyFilesTest, MalformedWordnetDataIsNamedWithItsLine) {
  // Its offset of 10 lies below the 20 of the bad lines, so these fail for their own reason and
  // not for their order.
  const std::string good = "00000010 03 n 01 entity 0 000 | that which is  \n";
  // In the last two rows the pointer has the right shape but impossible words: "0201" names a
  // second source word in a synset of one, and "0100" a target word 0 where counting starts at 1.
  const struct {
    const char* line;
    const char* error;
  } kCases[] = {
      {"00000020 03 v 01 walk 0 000 | go  \n", "a synset of another part of speech"},
      {"0000002x 03 n 01 walk 0 000 | go  \n", "no synset's offset and word count"},
      {"00000020 03 n\n", "no synset's offset and word count"},
      {"00000020 0x n 01 walk 0 000 | go  \n", "no synset's lexicographer file"},
      {"00000020 03 n 02 walk 0 000 | go  \n",
       "not as many words as the synset's count, and their pointers' count"},
      {"00000020 03 n 00 000 | go  \n",
       "not as many words as the synset's count, and their pointers' count"},
      {"00000020 03 n 01 walk 0 002 + 00000010 n 0101 | go  \n",
       "not as many pointers as the synset's count"},
      {"00000020 03 n 01 walk 0 001 + 00000010 x 0101 | go  \n",
       "a pointer that is not \"SYMBOL OFFSET PART SOURCE_TARGET\""},
      {"00000020 03 n 01 walk 0 001 + 00000010 n 101 | go  \n",
       "a pointer that is not \"SYMBOL OFFSET PART SOURCE_TARGET\""},
      {"00000020 03 n 01 walk 0 001 + 00000010 n 0201 | go  \n",
       "a derivation pointer whose words are not a word of each synset"},
      {"00000020 03 n 01 walk 0 001 + 00000010 n 0100 | go  \n",
       "a derivation pointer whose words are not a word of each synset"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(
        ErrorOf([&] { ParseWordnetData(good + c.line, 'n', "data.noun"); }),
        std::string("data.noun:2: not a line of a WordNet data file of part of speech 'n': ") +
            c.error)
        << c.line;
  }
  // Equal offsets are refused as well: they must rise strictly, so no two synsets share one.
  EXPECT_EQ(ErrorOf([&] { ParseWordnetData(good + good, 'n', "data.noun"); }),
            "data.noun:2: a synset whose offset is not above the one of the line before");
  EXPECT_EQ(ErrorOf([] { ParseWordnetData("  1 licence only\n", 'n', "data.noun"); }),
            "data.noun: no synsets in this WordNet data file");
}

}  // namespace
}  // namespace vorbix
