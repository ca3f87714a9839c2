#include "tools/import/import_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/native_path.h"
#include "tools/import/import_command.h"

namespace vorbix {
namespace {

using Strings = std::vector<std::string>;

struct ArgumentsCase {
  std::vector<std::string_view> args;
  Strings directories;
  bool force;
  std::string index;
  std::string dict;
  std::string error;
};

TEST(ParseImportArgumentsTest, Cases) {
  const ArgumentsCase cases[] = {
      {{"x.index"}, {}, false, "x.index", "", ""},
      {{"x.index", "y.dict"}, {}, false, "x.index", "y.dict", ""},
      // The command line of the first run.
      {{"-C", "/data", "--force", "/usr/share/dictd/f.index"},
       {"/data"},
       true,
       "/usr/share/dictd/f.index",
       "",
       ""},
      {{"/i", "-C", "d"}, {"d"}, false, "/i", "", ""},
      {{"-Cd", "-C", "e", "i"}, {"d", "e"}, false, "i", "", ""},
      {{"--", "--force"}, {}, false, "--force", "", ""},
      {{"-"}, {}, false, "-", "", ""},
      {{}, {}, false, "", "", "no INDEX given"},
      {{"--force"}, {}, true, "", "", "no INDEX given"},
      {{"a", "b", "c"}, {}, false, "", "", "too many arguments: 'c'"},
      {{"-C"}, {}, false, "", "", "option -C needs a folder"},
      {{"-f", "a"}, {}, false, "", "", "unknown option '-f'"},
      {{"--force=yes", "a"}, {}, false, "", "", "unknown option '--force=yes'"},
  };
  for (const ArgumentsCase& c : cases) {
    const ImportArguments parsed = ParseImportArguments(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(parsed.error, c.error) << shown;
    if (!c.error.empty()) continue;
    EXPECT_EQ(parsed.directories, c.directories) << shown;
    EXPECT_EQ(parsed.force, c.force) << shown;
    EXPECT_EQ(parsed.index, c.index) << shown;
    EXPECT_EQ(parsed.dict, c.dict) << shown;
  }
  EXPECT_TRUE(ParseImportArguments(std::vector<std::string_view>{"--help"}).help);
  EXPECT_EQ(ParseImportArguments(std::vector<std::string_view>{"--help"}).error, "");
}

TEST(MakeImportRequestTest, FoldersOfMinusCHoldTheListsAndRelativeInputs) {
  auto request_of = [](std::vector<std::string_view> args) {
    return MakeImportRequest(ParseImportArguments(args));
  };
  ImportRequest request = request_of({"x.index"});
  EXPECT_EQ(request.output_folder, ".");
  EXPECT_EQ(request.index_path, "x.index");
  EXPECT_EQ(request.dict_path, "");
  EXPECT_FALSE(request.replace);

  request = request_of({"-C", "a", "-C", "b", "--force", "x.index", "/d/y.dict"});
  EXPECT_EQ(request.output_folder, "a/b");
  EXPECT_EQ(request.index_path, testing::NativePath("a/b/x.index"));
  EXPECT_EQ(request.dict_path, "/d/y.dict");
  EXPECT_TRUE(request.replace);

  request = request_of({"-C", "a", "-C", "/b", "/x.index"});
  EXPECT_EQ(request.output_folder, "/b");
  EXPECT_EQ(request.index_path, "/x.index");
}

}  // namespace
}  // namespace vorbix
