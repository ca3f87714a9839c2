/*
 * Checks the parsing of a dictd index, whose lines hold a headword, an offset and a length parted
 * by tabs, the numbers in base-64 digits. Words keep the order of the file, while metadata lines
 * are taken out of them and only counted, with a flag for the UTF-8 marker. Line numbers count
 * lines of the file, metadata included, so that an entry or an error can be found in it. One bad
 * line makes the whole parse fail with an ImportError.
 */
#include "tools/import/dictd/dictd_index.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tests/support/io_error_of.h"
#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

using namespace std::string_view_literals;

// An entry's fields, so that a failure prints them all.
std::tuple<std::string, std::uint64_t, std::uint64_t, std::size_t> Fields(const IndexEntry& entry) {
  return {entry.headword, entry.offset, entry.length, entry.line};
}

TEST(ParseDictdIndexTest, WordsInOrderAndMetadataApart) {
  const DictdIndex index = ParseDictdIndex(
      "00databaseinfo\tc\thX\n00databaseutf8\tA\tB\napple\tl1j\tKx\nbook\tBom1\tCj\n"
      "book\tBopY\tNO\n",
      "f.index");
  EXPECT_TRUE(index.has_utf8_marker);
  EXPECT_EQ(index.metadata_entries, 2u);
  // ASSERT and not EXPECT, since the lines below index into the words.
  ASSERT_EQ(index.words.size(), 3u);
  // "l1j" is 37 * 4096 + 53 * 64 + 35 = 154979 and "Kx" is 10 * 64 + 49 = 689. The line is 3
  // because the two metadata lines before it count.
  EXPECT_EQ(Fields(index.words[0]), Fields({"apple", 154979, 689, 3}));
  // The same headword twice gives two entries; they are not merged.
  EXPECT_EQ(index.words[2].headword, "book");
  EXPECT_EQ(index.words[2].line, 5u);
}

struct FormCase {
  const char* name;
  std::string_view bytes;
  // The headwords expected in index.words, so a metadata line in the bytes has no place here.
  std::vector<std::string> headwords;
};

TEST(ParseDictdIndexTest, AcceptedForms) {
  // Some literals are split after a hex escape because a letter from a to f right after it would
  // be read as part of the escape. The row with a NUL needs the sv suffix to reach past it. A
  // byte-order mark must go before the metadata name is looked for, or "00databaseutf8" would turn
  // up among the headwords.
  const FormCase cases[] = {
      {"CrLfLineEnds", "a\tA\tB\r\nb\tB\tC\r\n", {"a", "b"}},
      {"NoLfAtTheEnd", "a\tA\tB\nb\tB\tC", {"a", "b"}},
      {"FourthColumnIgnored", "a\tA\tB\tA-orig\nb\tB\tC\tx\ty\n", {"a", "b"}},
      {"ByteOrderMarkAtTheStart",
       "\xEF\xBB\xBF"
       "00databaseutf8\tA\tB\na\tA\tB\n",
       {"a"}},
      {"CrAndByte26InAHeadword",
       "a\rb\x1a"
       "c\tA\tB\n",
       {"a b c"}},
      {"ByteOrderMarkStartingAHeadword",
       "a\tA\tB\n\xEF\xBB\xBF"
       "b\tA\tB\n",
       {"a", "b"}},
      {"BlanksAndNulKept", " a b \tA\tB\nx\0y\tA\tB\n"sv, {" a b ", std::string("x\0y", 3)}},
      {"Empty", "", {}},
  };
  for (const FormCase& c : cases) {
    const DictdIndex index = ParseDictdIndex(c.bytes, "f.index");
    std::vector<std::string> headwords;
    for (const IndexEntry& entry : index.words) headwords.push_back(entry.headword);
    EXPECT_EQ(headwords, c.headwords) << c.name;
  }
  // The table compares headwords alone, so the marker's flag after a byte-order mark is checked
  // here.
  EXPECT_TRUE(ParseDictdIndex("\xEF\xBB\xBF"
                              "00databaseutf8\tA\tB\n",
                              "f")
                  .has_utf8_marker);
}

// A headword that dictd reduced to nothing (an entry for a sign such as
// "$") is no line of the lists, but its entry is kept, counted, for its
// printed head.
TEST(ParseDictdIndexTest, LinesWithNoHeadwordAreKeptAndCounted) {
  const DictdIndex index = ParseDictdIndex(
      "\tBA\tC\n00databaseutf8\tA\tB\n\xEF\xBB\xBF\tBB\tD\napple\tA\tB\n", "f.index");
  ASSERT_EQ(index.words.size(), 3u);
  EXPECT_EQ(index.lines_without_headword, 2u);
  EXPECT_EQ(index.metadata_entries, 1u);
  // "BA" is 64 and "C" is 2, so an entry without a headword keeps its offset, length and line like
  // the others.
  EXPECT_EQ(Fields(index.words[0]), Fields({"", 64, 2, 1}));
  // A headword of a byte-order mark alone is empty once the mark is dropped.
  EXPECT_EQ(index.words[1].headword, "");
  EXPECT_EQ(index.words[1].line, 3u);
  EXPECT_EQ(index.words[2].headword, "apple");
  EXPECT_EQ(ParseDictdIndex("a\tA\tB\n", "f").lines_without_headword, 0u);
}

struct BadCase {
  const char* name;
  std::string_view bytes;
  std::string_view message;
};

TEST(ParseDictdIndexTest, BadLinesNameTheFileAndLine) {
  // The line named is the one at fault, counted from 1. With CR-only line ends the whole text is
  // one line: its third column is "B\rb", and the CR is refused as a digit. The columns after it
  // are never looked at, just as a fourth column is ignored in a good line.
  const BadCase cases[] = {
      {"NoTab", "a\tA\tB\napple\n",
       "f.index:2: not an index line (headword TAB offset TAB length)"},
      {"BlankLine", "a\tA\tB\n\nb\tA\tB\n",
       "f.index:2: not an index line (headword TAB offset TAB length)"},
      {"NoLength", "a\tA\n", "f.index:1: no length after the offset"},
      {"EmptyOffset", "a\t\tB\n", "f.index:1: offset: no base-64 digits"},
      {"EmptyLength", "a\tA\t\n", "f.index:1: length: no base-64 digits"},
      {"BadOffsetDigit", "a\tA\tB\nb\tA*\tB\n", "f.index:2: offset: bad base-64 digit '*'"},
      {"BadLengthDigit", "a\tA\tB=\n", "f.index:1: length: bad base-64 digit '='"},
      {"BlankAfterLength", "a\tA\tB \n", "f.index:1: length: bad base-64 digit 0x20"},
      {"CrOnlyLineEnds", "a\tA\tB\rb\tA\tB\r", "f.index:1: length: bad base-64 digit 0x0D"},
      {"OffsetTooLarge", "a\tQAAAAAAAAAA\tB\n", "f.index:1: offset: base-64 number too large"},
      // A line without a headword is still held to the form.
      {"NoHeadwordNoLength", "a\tA\tB\n\tA\n", "f.index:2: no length after the offset"},
      {"NoHeadwordBadOffset", "\tA*\tB\n", "f.index:1: offset: bad base-64 digit '*'"},
      // Metadata lines are held to the same form.
      {"BadMetadataLine", "00databaseutf8\tA\n", "f.index:1: no length after the offset"},
  };
  for (const BadCase& c : cases) {
    // Input that parses without an error gives an empty text here, which no row expects, so
    // wrongly accepted lines fail too.
    EXPECT_EQ(testing::ErrorOf<ImportError>([&] { ParseDictdIndex(c.bytes, "f.index"); }),
              c.message)
        << c.name;
  }
}

}  // namespace
}  // namespace vorbix
