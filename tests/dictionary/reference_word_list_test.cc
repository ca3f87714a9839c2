// The reference reader and lookup that the fast ones are checked against:
// their rules are pinned here on their own, so that a fault shared by both
// cannot hide.

#include "tests/support/reference_word_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vorbix::testing {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Checks the reference code in two table-driven suites. In the first, raw bytes go through
// ReferenceLines and the whole vector of lines is compared, so a missing or extra empty line fails
// as surely as wrong text. In the second, two lists as raw bytes and a text go through
// ReferenceLookUp, whose answer is the line of the second list at the index of the first line in
// the first list that begins with the text. The cases share no state and touch no files.
struct ReferenceLinesCase {
  // Becomes the end of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // A plain literal stops at its first zero byte when it turns into a string; bytes that hold one
  // need the s suffix.
  std::string bytes;
  // No lines, {}, differs from one empty line, {""}: empty bytes give the first, a lone "\r" the
  // second.
  Lines lines;
};

class ReferenceLinesTest : public ::testing::TestWithParam<ReferenceLinesCase> {};

TEST_P(ReferenceLinesTest, CutsTheBytesIntoLines) {
  EXPECT_EQ(ReferenceLines(GetParam().bytes), GetParam().lines);
}

// An end closes a line and does not open another, and CR LF counts as one end: "a\r\r\nb" is "a",
// an empty line closed by the CR LF pair, then "b". Byte 26 ends the list, keeping an unfinished
// line only if it has content. Some literals are split because a hex escape takes in every hex
// digit that follows: "\x1acd" would be one escape, not three bytes.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReferenceLinesTest,
    ::testing::Values(
        ReferenceLinesCase{"Empty", "", {}},
        ReferenceLinesCase{"EachEnd", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        ReferenceLinesCase{"FinalEndAddsNoLine", "a\r\n", {"a"}},
        ReferenceLinesCase{"OnlyAnEnd", "\r", {""}},
        ReferenceLinesCase{"LfCrGivesEmptyLine", "a\n\rb", {"a", "", "b"}},
        ReferenceLinesCase{"CrCrLfGivesEmptyLine", "a\r\r\nb", {"a", "", "b"}},
        ReferenceLinesCase{"TwoFinalEnds", "a\n\n", {"a", ""}},
        ReferenceLinesCase{"ControlBytesAreContent", "\0\t\x1b\x7f"s, {"\0\t\x1b\x7f"s}},
        ReferenceLinesCase{"SubCutsALine",
                           "ab\x1a"
                           "cd\nef",
                           {"ab"}},
        ReferenceLinesCase{"SubAfterCrOfACrLf", "a\r\x1a\nb", {"a"}},
        ReferenceLinesCase{"SubAtStart", "\x1a\n", {}},
        ReferenceLinesCase{"SubAfterByteOrderMark", "\xEF\xBB\xBF\x1a", {}},
        ReferenceLinesCase{"ByteOrderMarkDropped",
                           "\xEF\xBB\xBF"
                           "a\n",
                           {"a"}},
        ReferenceLinesCase{"OnlyByteOrderMark", "\xEF\xBB\xBF", {}},
        ReferenceLinesCase{"ByteOrderMarkThenEnd", "\xEF\xBB\xBF\r\n", {""}},
        ReferenceLinesCase{"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBF", {"\xEF\xBB\xBF"}},
        ReferenceLinesCase{"PartOfAByteOrderMark", "\xEF\xBB", {"\xEF\xBB"}},
        ReferenceLinesCase{
            "ByteOrderMarkLaterIsContent", "a\n\xEF\xBB\xBF", {"a", "\xEF\xBB\xBF"}}),
    [](const ::testing::TestParamInfo<ReferenceLinesCase>& info) { return info.param.name; });

struct ReferenceLookUpCase {
  const char* name;
  std::string english;
  std::string turkish;
  std::string text;
  // nullopt means that no line matched; an empty string means that one did, but the Turkish list
  // has no line at that index, as with "b" at index 1 against "0\n".
  std::optional<std::string> shown;
};

class ReferenceLookUpTest : public ::testing::TestWithParam<ReferenceLookUpCase> {};

TEST_P(ReferenceLookUpTest, ShowsTheTurkishLineOfTheFirstMatch) {
  const ReferenceLookUpCase& c = GetParam();
  EXPECT_EQ(ReferenceLookUp(c.english, c.turkish, c.text), c.shown);
}

// In LaterLine the ends are mixed, yet "book" is still index 2 and gives "2". An empty text finds
// nothing, though it begins every line.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReferenceLookUpTest,
    ::testing::Values(
        ReferenceLookUpCase{"FirstMatchWins", "apple\napp\n", "elma\nuygulama\n", "app", "elma"},
        ReferenceLookUpCase{"WholeLine", "apple\napp\n", "elma\nuygulama\n", "apple", "elma"},
        ReferenceLookUpCase{"LaterLine", "x\r\ny\rbook", "0\n1\n2\n", "bo", "2"},
        ReferenceLookUpCase{"NoMatch", "apple\n", "elma\nfazla\n", "pear", std::nullopt},
        ReferenceLookUpCase{"TextInsideALine", "pineapple\n", "ananas\n", "apple", std::nullopt},
        ReferenceLookUpCase{"CaseSensitive", "apple\n", "elma\n", "Apple", std::nullopt},
        ReferenceLookUpCase{"EmptyText", "apple\n", "elma\n", "", std::nullopt},
        ReferenceLookUpCase{"EmptyLineMatchesNoText", "\nb\n", "0\n1\n", "b", "1"},
        ReferenceLookUpCase{"ShortTurkishList", "a\nb\n", "0\n", "b", ""},
        ReferenceLookUpCase{"TextWithLf", "a\nb\n", "0\n1\n", "a\nb", std::nullopt},
        ReferenceLookUpCase{"TextWithCr", "a\rb\r", "0\n1\n", "a\r", std::nullopt},
        ReferenceLookUpCase{"TextWithSub", "a\x1a", "0\n", "a\x1a", std::nullopt},
        ReferenceLookUpCase{"NoMatchPastSub",
                            "a\n\x1a"
                            "b\n",
                            "0\n1\n", "b", std::nullopt},
        ReferenceLookUpCase{"TurkishCutAtSub", "a\nb\n", "0\nki\x1atap\n", "b", "ki"},
        ReferenceLookUpCase{"ByteOrderMarksDropped",
                            "\xEF\xBB\xBF"
                            "a\n",
                            "\xEF\xBB\xBF"
                            "0\n",
                            "a", "0"}),
    [](const ::testing::TestParamInfo<ReferenceLookUpCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vorbix::testing
