#include "tools/import/import_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/native_path.h"

namespace vorbix {
namespace {

TEST(ImportArgumentsTest, OperandsAndFoldersMakeTheRequest) {
  const struct {
    std::vector<std::string_view> args;
    std::string output_folder;
    std::string index;
    std::string dict;
    bool force;
  } cases[] = {
      {{"x.index"}, ".", "x.index", "", false},
      {{"x.index", "y.dict"}, ".", "x.index", "y.dict", false},
      // The command line of the first run.
      {{"-C", "/data", "--force", "/usr/share/dictd/f.index"},
       "/data",
       "/usr/share/dictd/f.index",
       "",
       true},
      // Relative INDEX and DICT are taken from the folders of -C, each
      // entered from the one before.
      {{"-C", "a", "-C", "b", "--force", "x.index", "/d/y.dict"},
       "a/b",
       testing::NativePath("a/b/x.index"),
       "/d/y.dict",
       true},
      {{"-C", "a", "-C", "/b", "/x.index"}, "/b", "/x.index", "", false},
      {{"/i", "-Cd"}, "d", "/i", "", false},
      {{"--", "--force"}, ".", "--force", "", false},
      {{"-"}, ".", "-", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine command_line = ParseCommandLine(c.args, kImportFlags);
    ASSERT_EQ(command_line.error, "");
    EXPECT_EQ(ImportOperandsError(command_line), "");
    const ImportRequest request = MakeImportRequest(command_line);
    EXPECT_EQ(request.output_folder, c.output_folder);
    EXPECT_EQ(request.index_path, c.index);
    EXPECT_EQ(request.dict_path, c.dict);
    EXPECT_EQ(request.replace, c.force);
  }
}

// Operands that make no request: only the error is told, and nothing is made
// of them.
TEST(ImportArgumentsTest, OperandErrors) {
  const struct {
    std::vector<std::string_view> args;
    std::string error;
  } cases[] = {
      {{}, "no INDEX given"},
      {{"--force"}, "no INDEX given"},
      {{"a", "b", "c"}, "too many arguments: 'c'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine command_line = ParseCommandLine(c.args, kImportFlags);
    ASSERT_EQ(command_line.error, "");
    EXPECT_EQ(ImportOperandsError(command_line), c.error);
  }
}

// Where the forms' data are read from: the usual place unless --no-forms or
// --forms-data (taken from the folders of -C) says otherwise.
TEST(ImportArgumentsTest, TheFormsData) {
  const std::string usual = DefaultMorphologySources().wordnet_folder;
  const struct {
    std::vector<std::string_view> args;
    // The WordNet folder; empty for no forms.
    std::string wordnet;
  } cases[] = {
      {{"x.index"}, usual},
      {{"--no-forms", "x.index"}, ""},
      {{"--forms-data", "f", "x.index"}, testing::NativePath("f/wordnet")},
      {{"-C", "a", "--forms-data=f", "x.index"}, testing::NativePath("a/f/wordnet")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine command_line = ParseCommandLine(c.args, kImportFlags, kImportOptions);
    ASSERT_EQ(command_line.error, "");
    ASSERT_EQ(ImportOperandsError(command_line), "");
    const ImportRequest request = MakeImportRequest(command_line);
    EXPECT_EQ(request.forms.has_value(), !c.wordnet.empty());
    if (request.forms) {
      EXPECT_EQ(request.forms->wordnet_folder, c.wordnet);
    }
  }
  const CommandLine both = ParseCommandLine({{"--no-forms", "--forms-data", "f", "x.index"}},
                                            kImportFlags, kImportOptions);
  EXPECT_EQ(ImportOperandsError(both), "--no-forms and --forms-data exclude each other");
}

// Each --no-KIND option leaves its kind of added line out, and no other.
TEST(ImportArgumentsTest, EachNoKindOptionLeavesOutItsKind) {
  const struct {
    std::string_view flag;
    bool ImportRequest::*kind;
  } cases[] = {
      {"--no-related", &ImportRequest::related},
      {"--no-contractions", &ImportRequest::contractions},
      {"--no-apostrophes", &ImportRequest::apostrophes},
      {"--no-capitals", &ImportRequest::capitals},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    const CommandLine command_line = ParseCommandLine({{c.flag, "x.index"}}, kImportFlags);
    ASSERT_EQ(command_line.error, "");
    const ImportRequest request = MakeImportRequest(command_line);
    for (const auto& other : cases) {
      EXPECT_EQ(request.*other.kind, other.kind != c.kind) << other.flag;
    }
  }
}

}  // namespace
}  // namespace vorbix
