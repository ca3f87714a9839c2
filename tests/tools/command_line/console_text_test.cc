// What a console's UTF-16 reads become, through a fake console that gives
// each read as scripted.

#include "tools/command_line/console_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace vorbix {
namespace {

// A console whose reads give these pieces in turn; nullopt is a read that
// fails. After the last piece it gives the end of the input.
struct FakeConsole {
  std::vector<std::optional<std::u16string>> pieces;
  std::size_t next = 0;
  // Counts calls, not pieces, so a read at the end of the input or a failed one is counted too.
  // That lets a test tell whether the stream went back to the console.
  std::size_t reads = 0;

  ConsoleText::Read Reader() {
    // The closure holds a pointer to this object, so the FakeConsole must stay in place for as
    // long as the ConsoleText that reads through it.
    return [this](std::span<char16_t> units) -> std::optional<std::size_t> {
      ++reads;
      if (next == pieces.size()) return 0;
      // The step forward comes before the check for failure, so a read after a failed one would
      // give the next piece; a "never" piece would then show up in the result.
      const std::optional<std::u16string>& piece = pieces[next++];
      if (!piece) return std::nullopt;
      EXPECT_LE(piece->size(), units.size());
      std::copy(piece->begin(), piece->end(), units.begin());
      return piece->size();
    };
  }
};

std::string ReadAll(std::istream& in) {
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ConsoleTextTest, GivesWhatWasTypedAsUtf8) {
  const struct {
    const char* what;
    std::vector<std::optional<std::u16string>> pieces;
    std::string bytes;
  } cases[] = {
      {"lines end in CR LF, as typed", {u"apple\r\n", u"ağaç\r\n"}, "apple\r\nağaç\r\n"},
      {"a surrogate pair cut by the read's end", {u"x\xD83D", u"\xDE00z\r\n"}, "x😀z\r\n"},
      {"a surrogate pair cut at a read's start", {u"\xD83D", u"\xDE00\r\n"}, "😀\r\n"},
      {"a lone surrogate", {u"x\xDE00z\r\n"}, "x�z\r\n"},
      {"a high surrogate at the end of the input", {u"x\xD83D"}, "x�"},
      {"Ctrl-Z at the start of the input", {u"\u001A\r\n", u"never\r\n"}, ""},
      {"Ctrl-Z at the start of a later line in the same read",
       {u"apple\r\n\u001Ax\r\n", u"never\r\n"},
       "apple\r\n"},
      {"Ctrl-Z at the start of the next read",
       {u"apple\r\n", u"\u001A\r\n", u"never\r\n"},
       "apple\r\n"},
      {"Ctrl-Z inside a line", {u"ab\u001Ac\r\n", u"d\r\n"}, "ab\u001Ac\r\nd\r\n"},
      {"Ctrl-Z inside a line that a read cut", {u"ab", u"\u001Ac\r\n"}, "ab\u001Ac\r\n"},
      {"Ctrl-Z inside a line, then at the start of the next",
       {u"a\u001A\r\n\u001A\r\n", u"never\r\n"},
       "a\u001A\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeConsole console{c.pieces};
    ConsoleText text(console.Reader());
    std::istream in(&text);
    EXPECT_EQ(ReadAll(in), c.bytes);
    EXPECT_FALSE(in.bad());
    // Once ended, the input stays ended without reading the console again.
    const std::size_t reads = console.reads;
    // This drops the end-of-file state that ReadAll left. Without it get() would give up on the
    // stream's own flags, and the check would pass without asking the ConsoleText at all.
    in.clear();
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
    EXPECT_EQ(console.reads, reads);
  }
}

TEST(ConsoleTextTest, AFailedReadMakesTheStreamBadAfterWhatCameBefore) {
  FakeConsole console{{u"apple\r\n", std::nullopt, u"never\r\n"}};
  ConsoleText text(console.Reader());
  std::istream in(&text);
  std::vector<std::string> lines;
  // getline cuts at the LF alone, which is why the CR stays in "apple\r".
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, std::vector<std::string>{"apple\r"});
  // An istream sets badbit when its buffer throws, while a plain end of the input sets only eofbit
  // and failbit, so bad() tells the two apart.
  EXPECT_TRUE(in.bad()) << "a failed read reads as the end of the input";
}

}  // namespace
}  // namespace vorbix
