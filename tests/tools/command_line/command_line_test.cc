// The options every command-line program here shares, and what a program
// does with them before its own work.

#include "tools/command_line/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/project_version.h"
#include "tools/command_line/program.h"

namespace vorbix {
namespace {

using Strings = std::vector<std::string>;
using Views = std::vector<std::string_view>;

std::string Shown(const Views& args) {
  std::string joined = "args:";
  for (std::string_view arg : args) joined.append(" [").append(arg).append("]");
  return joined;
}

TEST(ParseCommandLineTest, Cases) {
  constexpr std::string_view kOwnFlags[] = {"--own"};
  const struct {
    Views args;
    Strings directories;
    Views operands;
    Views flags;
    bool help;
    bool version;
  } cases[] = {
      {{}, {}, {}, {}, false, false},
      {{"apple", "book"}, {}, {"apple", "book"}, {}, false, false},
      {{"-C", "dir", "apple"}, {"dir"}, {"apple"}, {}, false, false},
      {{"-Cdir"}, {"dir"}, {}, {}, false, false},
      // Options may follow operands, as with other GNU tools.
      {{"apple", "-C", "dir", "--own", "book"},
       {"dir"},
       {"apple", "book"},
       {"--own"},
       false,
       false},
      // Each -C is entered from the one before.
      {{"-C", "a", "-C", "b"}, {"a", "b"}, {}, {}, false, false},
      // The argument after -C is the folder even when it looks like an option.
      {{"-C", "--help"}, {"--help"}, {}, {}, false, false},
      {{"--", "-C", "x", "--help", "--own"}, {}, {"-C", "x", "--help", "--own"}, {}, false, false},
      {{"-", "--", "--"}, {}, {"-", "--"}, {}, false, false},
      {{"apple", "--help"}, {}, {"apple"}, {}, true, false},
      {{"--version", "apple"}, {}, {"apple"}, {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    const CommandLine parsed = ParseCommandLine(c.args, kOwnFlags);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.directories, c.directories);
    EXPECT_EQ(parsed.operands, c.operands);
    EXPECT_EQ(parsed.flags, c.flags);
    EXPECT_EQ(parsed.help, c.help);
    EXPECT_EQ(parsed.version, c.version);
  }
}

// A command line that is not valid gives only its error: nothing else of
// what the parser returns is promised then.
TEST(ParseCommandLineTest, Errors) {
  constexpr std::string_view kOwnFlags[] = {"--own"};
  const struct {
    Views args;
    std::string error;
  } cases[] = {
      {{"-C"}, "option -C needs a folder"},
      {{"apple", "-C"}, "option -C needs a folder"},
      {{"-x", "apple"}, "unknown option '-x'"},
      {{"--help=yes"}, "unknown option '--help=yes'"},
      {{"--version=1"}, "unknown option '--version=1'"},
      {{"--directory"}, "unknown option '--directory'"},
      {{"--own=yes"}, "unknown option '--own=yes'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    EXPECT_EQ(ParseCommandLine(c.args, kOwnFlags).error, c.error);
  }
}

// A program's own options that take a value: "--name VALUE" or
// "--name=VALUE", the last one given counting; "--" ends them too.
TEST(ParseCommandLineTest, OptionsWithValues) {
  constexpr std::string_view kOwnFlags[] = {"--own"};
  constexpr std::string_view kOwnOptions[] = {"--data"};
  const struct {
    Views args;
    const char* value;
    Views operands;
  } cases[] = {
      {{"--data", "d", "x"}, "d", {"x"}},
      {{"x", "--data=d"}, "d", {"x"}},
      {{"--data=", "x"}, "", {"x"}},
      // The value may look like an option.
      {{"--data", "--own", "x"}, "--own", {"x"}},
      {{"--data", "a", "--data=b"}, "b", {}},
      {{"--", "--data", "d"}, nullptr, {"--data", "d"}},
      {{"x"}, nullptr, {"x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    const CommandLine parsed = ParseCommandLine(c.args, kOwnFlags, kOwnOptions);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.operands, c.operands);
    EXPECT_TRUE(parsed.flags.empty() || c.args[1] == "--own");
    const std::string_view* value = parsed.Value("--data");
    if (c.value == nullptr) {
      EXPECT_EQ(value, nullptr);
    } else {
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(*value, c.value);
    }
  }
  for (const Views& args : {Views{"--data"}, Views{"x", "--data"}}) {
    EXPECT_EQ(ParseCommandLine(args, kOwnFlags, kOwnOptions).error, "option --data needs a value")
        << Shown(args);
  }
  // A name that only begins like the option is none.
  EXPECT_EQ(ParseCommandLine(Views{"--database"}, kOwnFlags, kOwnOptions).error,
            "unknown option '--database'");
}

// What --version shows after the program's name: the release that the
// project's CMakeLists.txt names, as the package and its users read it.
TEST(ProgramVersionTest, IsTheProjectsRelease) {
  const std::string version = vorbix::testing::VersionInCMakeLists();
  ASSERT_TRUE(vorbix::testing::IsReleaseNumber(version)) << version;
  EXPECT_EQ(ProgramVersion(), version);
}

TEST(RunProgramTest, SharedOptionsComeBeforeTheWork) {
  constexpr std::string_view kOwnFlags[] = {"--own"};
  ProgramDescription program;
  program.name = "vorbix-test";
  program.usage = "Usage: vorbix-test WORD\n";
  program.own_flags = kOwnFlags;
  program.check_operands = [](const CommandLine& command_line) {
    return command_line.operands.empty() ? "no WORD given" : "";
  };
  program.failure_status = 5;
  const std::string version = "vorbix-test " + std::string(ProgramVersion()) + "\n";
  const struct {
    Views args;
    std::string out;
    std::string err;
    int status;
  } cases[] = {
      {{"--version"}, version, "", 0},
      {{"--own", "--version"}, version, "", 0},
      {{"--help"}, "Usage: vorbix-test WORD\n", "", 0},
      {{"--version", "--help"}, "Usage: vorbix-test WORD\n", "", 0},
      {{}, "", "vorbix-test: no WORD given\nUsage: vorbix-test WORD\n", 2},
      {{"--bogus", "--help"},
       "",
       "vorbix-test: unknown option '--bogus'\nUsage: vorbix-test WORD\n",
       2},
      {{"word"}, "ran\n", "", 7},
      {{"throw"}, "", "vorbix-test: broken\n", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunProgram(program, c.args, out, err, [&](const CommandLine& command_line) {
      if (command_line.operands.front() == "throw") throw std::runtime_error("broken");
      out << "ran\n";
      return 7;
    });
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
    EXPECT_EQ(status, c.status);
  }
}

TEST(RunProgramTest, VersionThatCannotBeWrittenIsAnError) {
  ProgramDescription program;
  program.name = "vorbix-test";
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  const Views args = {"--version"};
  EXPECT_EQ(RunProgram(program, args, out, err, [](const CommandLine&) { return 0; }), 2);
}

}  // namespace
}  // namespace vorbix
