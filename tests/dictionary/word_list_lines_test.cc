// How a word list cuts its bytes into lines, at several buffer sizes so that
// line ends and the byte-order mark also fall across refills.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "dictionary/word_list.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

using Lines = std::vector<std::string>;

// One row of the table. The name becomes part of a test name, so it must be unique and hold only
// letters, digits and underscores.
struct LineCase {
  const char* name;
  std::string bytes;
  Lines lines;  // What ReadLine gives until AtEnd is true.
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// Built on the first call and kept for the whole run, so the references that Case() hands out stay
// valid.
const std::vector<LineCase>& LineCases() {
  using namespace std::string_literals;
  // Some literals are split because a hex escape takes every hex digit that follows: joined up,
  // \x1a and the a of apple would be read as \x1aa. The row with a zero byte has the s suffix,
  // since it would otherwise be cut at that byte. CR LF counts as one end and any other pairing as
  // two: in apple CR CR LF book the first CR ends apple and the CR LF ends an empty line. A line
  // end at the very end of the bytes starts no further line.
  static const std::vector<LineCase> cases = {
      {"Empty", "", {}},
      {"LfEnds", "apple\nbook\n", {"apple", "book"}},
      {"CrEnds", "apple\rbook\r", {"apple", "book"}},
      {"CrLfEnds", "apple\r\nbook\r\n", {"apple", "book"}},
      {"MixedEnds", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"NoFinalEnd", "apple\nbook", {"apple", "book"}},
      {"LfCrGivesEmptyLine", "apple\n\rbook", {"apple", "", "book"}},
      {"CrCrLfGivesEmptyLine", "apple\r\r\nbook", {"apple", "", "book"}},
      {"TwoFinalEndsGiveOneEmptyLine", "apple\n\n", {"apple", ""}},
      {"OnlyALineEnd", "\n", {""}},
      {"OnlyCrLf", "\r\n", {""}},
      {"EmptyLinesBetween", "a\n\n\nb\n", {"a", "", "", "b"}},
      {"BlanksAndTabsAreContent", " a b \t\n\tc ", {" a b \t", "\tc "}},
      {"ControlBytesAreContent", "a\0b\x01\x7f\x1b\n"s, {"a\0b\x01\x7f\x1b"s}},
      {"SubEndsDataMidLine", "apple\nbo\x1aok\nmore\n", {"apple", "bo"}},
      {"SubAfterLineEnd", "apple\n\x1a\nbook\n", {"apple"}},
      {"SubAfterCr", "apple\r\x1a\nbook", {"apple"}},
      {"SubAtStart",
       "\x1a"
       "apple\n",
       {}},
      {"ByteOrderMarkDropped",
       "\xEF\xBB\xBF"
       "apple\nbook\n",
       {"apple", "book"}},
      {"OnlyByteOrderMark", "\xEF\xBB\xBF", {}},
      {"ByteOrderMarkThenEnd", "\xEF\xBB\xBF\n", {""}},
      {"ByteOrderMarkOnlyAtStart",
       "a\n\xEF\xBB\xBF"
       "b\n",
       {"a",
        "\xEF\xBB\xBF"
        "b"}},
      {"PartOfAByteOrderMarkIsContent",
       "\xEF\xBB"
       "a\n",
       {"\xEF\xBB"
        "a"}},
      {"Utf8Content",
       "\xC3\xA7"
       "ay\n",
       {"\xC3\xA7"
        "ay"}},
      {"Line255", Repeat('x', 255) + "\n" + "y", {Repeat('x', 255), "y"}},
      {"Line256", Repeat('x', 256) + "\r\n" + "y", {Repeat('x', 256), "y"}},
      {"LongLines",
       Repeat('x', 200000) + "\r" + Repeat('z', 70000),
       {Repeat('x', 200000), Repeat('z', 70000)}},
  };
  return cases;
}

class LineRulesTest : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {
 protected:
  const LineCase& Case() const { return LineCases()[std::get<1>(GetParam())]; }
  std::size_t BufferSize() const { return std::get<0>(GetParam()); }

  // A list opened on the case's bytes.
  WordList& Open() {
    folder_.Write("list", Case().bytes);
    list_.Bind("list");
    list_.Open();
    return list_;
  }

 private:
  testing::TempFolder folder_;
  WordList list_{BufferSize()};
};

TEST_P(LineRulesTest, ReadsTheLinesThenStaysAtTheEnd) {
  WordList& list = Open();
  Lines lines;
  while (!list.AtEnd()) {
    lines.push_back(list.ReadLine());
    // Stops a list that never reports its end from looping for ever. With two expected lines the
    // fourth line read fails here; a third is left for the comparison below to catch.
    ASSERT_LE(lines.size(), Case().lines.size() + 1) << "reads past the expected lines";
  }
  EXPECT_EQ(lines, Case().lines);
  // An empty string from ReadLine may be an empty line or the end, so AtEnd is checked with it
  // each time.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.ReadLine(), "");
    EXPECT_TRUE(list.AtEnd());
  }
}

TEST_P(LineRulesTest, RewindsOnEveryOpen) {
  WordList& list = Open();
  const std::string first = list.ReadLine();
  list.ReadLine();
  list.Open();
  EXPECT_EQ(list.ReadLine(), first);
}

// The scanning and skipping used by the lookup must cut lines exactly as
// ReadLine does.
TEST_P(LineRulesTest, FindAndSkipAgreeWithReadLine) {
  WordList& list = Open();
  const Lines& lines = Case().lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    list.Open();
    list.SkipLines(i);
    EXPECT_EQ(list.ReadLine(), lines[i]) << "after skipping " << i;
    // An empty prefix would match the very first line, whatever it is, so empty lines are skipped
    // to but not searched for.
    if (lines[i].empty()) continue;
    for (const std::size_t length : {std::size_t{1}, lines[i].size()}) {
      const std::string prefix = lines[i].substr(0, length);
      // Several lines can start with the same prefix, and the search must give the first, counted
      // from 0. Line i matches its own prefix, so expected always holds a value when it is read
      // below.
      std::optional<std::uint64_t> expected;
      for (std::size_t j = 0; j < lines.size() && !expected; ++j) {
        if (lines[j].compare(0, prefix.size(), prefix) == 0) expected = j;
      }
      list.Open();
      EXPECT_EQ(list.FindLineStartingWith(prefix), expected) << "prefix of line " << i;
      // The line after the match is next.
      const std::size_t next = static_cast<std::size_t>(*expected) + 1;
      EXPECT_EQ(list.ReadLine(), next < lines.size() ? lines[next] : "");
    }
  }
  list.Open();
  EXPECT_EQ(list.FindLineStartingWith("\x02no such line"), std::nullopt);
  EXPECT_TRUE(list.AtEnd());
}

// A long list with every kind of line end, read through buffers of sizes
// that put line starts, line ends and matches at every place in a buffer.
TEST(LongListTest, FindAndSkipAgreeWithReadLine) {
  const char* const kEnds[] = {"\n", "\n", "\n", "\r\n", "\r", "\n\r"};
  std::string bytes;
  for (int i = 0; i < 3000; ++i) {
    // 3001 is prime, so the numbers are all different though out of order: i = 1 gives w1917x and
    // i = 2 gives w833xx. The tail of 0 to 12 x's varies the line lengths further.
    bytes += "w" + std::to_string(i * 7919 % 3001) + std::string(i % 13, 'x');
    bytes += kEnds[i % 401 < 300 ? 0 : i % 6];
  }
  bytes += "last";
  testing::TempFolder folder;
  folder.Write("list", bytes);
  for (const std::size_t buffer_size : {std::size_t{7}, std::size_t{64}, std::size_t{4096}}) {
    WordList list(buffer_size);
    list.Bind("list");
    list.Open();
    Lines lines;
    while (!list.AtEnd()) lines.push_back(list.ReadLine());
    for (std::size_t i = 0; i < lines.size(); i += 37) {
      // Three characters can be shared by many lines, as w19 is by w1917x and others, so the first
      // match may lie before line i.
      const std::string prefix = lines[i].empty() ? "last" : lines[i].substr(0, 3);
      // The count needs no bound, because the prefix is the start of a line that is in the list.
      std::size_t expected = 0;
      while (lines[expected].compare(0, prefix.size(), prefix) != 0) ++expected;
      list.Open();
      EXPECT_EQ(list.FindLineStartingWith(prefix), expected) << prefix << " " << buffer_size;
      list.Open();
      list.SkipLines(i);
      EXPECT_EQ(list.ReadLine(), lines[i]) << i << " " << buffer_size;
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<LineRulesTest::ParamType>& info) {
  return std::string(LineCases()[std::get<1>(info.param)].name) + "_Buffer" +
         std::to_string(std::get<0>(info.param));
}

// Crosses every buffer size with every row. Sizes 1 and 2 cannot hold the three-byte mark whole,
// and at size 1 a CR never shares a buffer with its LF.
INSTANTIATE_TEST_SUITE_P(AllBufferSizes, LineRulesTest,
                         ::testing::Combine(::testing::Values(std::size_t{1}, std::size_t{2},
                                                              std::size_t{3},
                                                              WordList::kDefaultBufferSize),
                                            ::testing::Range(std::size_t{0}, LineCases().size())),
                         CaseName);

}  // namespace
}  // namespace vorbix
