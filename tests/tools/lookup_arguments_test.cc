/*
 * Checks how a list of command-line arguments is split into folders to enter, words to look up, a
 * help flag and an error text. One table pairs argument lists with the expected outcome, and a
 * single loop parses each row and compares it field by field, stopping after the error text when
 * the row expects one.
 */
#include "tools/lookup_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vorbix {
namespace {

using Strings = std::vector<std::string>;

struct ArgumentsCase {
  std::vector<std::string_view> args;
  Strings directories;
  Strings words;
  bool help;
  std::string error;
};

TEST(ParseLookupArgumentsTest, Cases) {
  const ArgumentsCase cases[] = {
      {{}, {}, {}, false, ""},
      {{"apple", "book"}, {}, {"apple", "book"}, false, ""},
      {{"-C", "dir", "apple"}, {"dir"}, {"apple"}, false, ""},
      {{"-Cdir"}, {"dir"}, {}, false, ""},
      // Options may follow words, as with other GNU tools.
      {{"apple", "-C", "dir", "book"}, {"dir"}, {"apple", "book"}, false, ""},
      // Each -C is entered from the one before.
      {{"-C", "a", "-C", "b"}, {"a", "b"}, {}, false, ""},
      // The argument after -C is the folder even when it looks like an option.
      {{"-C", "--help"}, {"--help"}, {}, false, ""},
      {{"--", "-C", "x", "--help"}, {}, {"-C", "x", "--help"}, false, ""},
      {{"-", "--", "--"}, {}, {"-", "--"}, false, ""},
      {{"apple", "--help"}, {}, {"apple"}, true, ""},
      {{"-C"}, {}, {}, false, "option -C needs a folder"},
      {{"apple", "-C"}, {}, {"apple"}, false, "option -C needs a folder"},
      {{"-x", "apple"}, {}, {}, false, "unknown option '-x'"},
      {{"--help=yes"}, {}, {}, false, "unknown option '--help=yes'"},
      {{"--directory"}, {}, {}, false, "unknown option '--directory'"},
  };
  for (const ArgumentsCase& c : cases) {
    std::string joined;
    // Brackets keep the borders between arguments visible in the trace: {"-C", "dir"} shows as
    // [-C] [dir], {"-Cdir"} as [-Cdir].
    for (std::string_view arg : c.args) joined.append(" [").append(arg).append("]");
    SCOPED_TRACE("args:" + joined);
    const LookupArguments parsed = ParseLookupArguments(c.args);
    EXPECT_EQ(parsed.error, c.error);
    // After an expected error the other fields are not compared, so what such a row lists there is
    // not checked: "apple" in {"apple", "-C"} could be missing from the parsed words and the row
    // would still pass.
    if (!c.error.empty()) continue;
    EXPECT_EQ(parsed.directories, c.directories);
    EXPECT_EQ(parsed.words, c.words);
    EXPECT_EQ(parsed.help, c.help);
  }
}

}  // namespace
}  // namespace vorbix
