// Runs the built vorbix-import program on the tests' tiny dictionary.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_contents.h"
#include "tests/support/native_path.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/child_process.h"
#include "tests/tools/import/tiny_dictionary.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using test::kTinyEnglish;
using test::kTinyTurkish;
using test::ProcessResult;
using testing::ReadFile;
using testing::SystemText;
using Args = std::vector<std::string>;

constexpr std::string_view kSummary =
    "Entries read:     13 (and 2 metadata entries, left out)\n"
    "Lines written:    18 to {share}/english and {share}/turkish\n"
    "Headwords merged: 1 (listed more than once, each now one line)\n"
    "Heads restored:   5 (printed with punctuation the index leaves out, each a line too)\n"
    "Alternatives:     2 (named in heads that list several, each a line or on its headword's)\n";

// Fills in the folder as the program prints it. The search starts over from the beginning after
// each replacement, so `share` must not contain "{share}" itself, or the loop would not end.
std::string Summary(const std::string& share) {
  std::string text(kSummary);
  for (std::size_t at; (at = text.find("{share}")) != std::string::npos;) {
    // 7 is the length of "{share}".
    text.replace(at, 7, share);
  }
  return text;
}

// Each test gets a new fixture object and so its own folder, holding the same dictionary twice: as
// "tiny" with gzipped data and as "plain" with bare data.
class VorbixImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const test::DictdBuilder dict = test::TinyDictionary();
    folder_.Write("dict/tiny.index", dict.Index());
    folder_.Write("dict/tiny.dict.dz", test::Gzip(dict.Data()));
    folder_.Write("dict/plain.index", dict.Index());
    folder_.Write("dict/plain.dict", dict.Data());
  }

  ProcessResult Run(const Args& args) {
    // The program runs inside the temp folder, so relative arguments and the default "./share"
    // resolve there.
    return test::RunProcess(VORBIX_IMPORT_PATH, args, {.cwd = folder_.Path()});
  }

  // Compares both lists in full, then the folder's file names, so that a leftover file beside the
  // two lists fails the test as well.
  void ExpectTinyLists(const fs::path& share) {
    EXPECT_EQ(ReadFile(share / "english"), kTinyEnglish);
    EXPECT_EQ(ReadFile(share / "turkish"), kTinyTurkish);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(share)) {
      names.insert(entry.path().filename().string());
    }
    // The inner parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(names, (std::set<std::string>{"english", "turkish"}));
  }

  testing::TempFolder folder_;
};

TEST_F(VorbixImportTest, ImportsIntoTheCurrentFolder) {
  const ProcessResult result = Run({"dict/tiny.index"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, testing::NativePath(Summary("./share")));
  // Standard error is no terminal here: no progress either.
  EXPECT_EQ(result.err, "");
  ExpectTinyLists(folder_.Path() / "share");
}

TEST_F(VorbixImportTest, PlainDataBesideTheIndexOrNamed) {
  // With no DICT given, the data file is found from the index's name.
  ProcessResult result = Run({"dict/plain.index"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectTinyLists(folder_.Path() / "share");
  // The first run left its lists in share, so this one needs --force.
  result = Run({"--force", "dict/tiny.index", "dict/plain.dict"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectTinyLists(folder_.Path() / "share");
}

TEST_F(VorbixImportTest, FolderOfMinusC) {
  fs::create_directory(folder_.Path() / "data");
  // Built on the temp folder's path, because a relative "dict/tiny.index" would be looked for
  // under "data".
  const std::string index = (folder_.Path() / "dict" / "tiny.index").string();
  ProcessResult result = Run({"-C", "data", "--force", index});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, testing::NativePath(Summary("data/share")));
  ExpectTinyLists(folder_.Path() / "data" / "share");
  // A relative INDEX is taken from the folder too, as `make -C` would.
  result = Run({"-C", "dict", "tiny.index"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectTinyLists(folder_.Path() / "dict" / "share");
}

// The refusal must leave both old lists as they were and print no summary. The same command with
// --force then replaces them.
TEST_F(VorbixImportTest, KeepsListsThatAreThereWithoutForce) {
  folder_.Write("share/english", "apple\n");
  folder_.Write("share/turkish", "elma\n");
  ProcessResult result = Run({"dict/tiny.index"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, testing::NativePath("vorbix-import: ./share/english: already exists "
                                            "(give --force to replace the word lists)\n"));
  EXPECT_EQ(ReadFile(folder_.Path() / "share/english"), "apple\n");
  EXPECT_EQ(ReadFile(folder_.Path() / "share/turkish"), "elma\n");

  result = Run({"--force", "dict/tiny.index"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectTinyLists(folder_.Path() / "share");
}

TEST_F(VorbixImportTest, BadDictionaryWritesNothing) {
  // The first two lines are sound: offset "A" is 0 and length "B" is 1, within the two bytes of
  // data. The fault sits in the third, and the metadata line counts towards the number in the
  // message. The good entry before it must not lead to any output.
  folder_.Write("dict/bad.index", "00databaseutf8\tA\tB\napple\tA\tB\nbook\tA!\tB\n");
  folder_.Write("dict/bad.dict", "x\n");
  const ProcessResult result = Run({"dict/bad.index"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "vorbix-import: dict/bad.index:3: offset: bad base-64 digit '!'\n");
  EXPECT_FALSE(fs::exists(folder_.Path() / "share"));
}

TEST_F(VorbixImportTest, MissingFiles) {
  ProcessResult result = Run({"dict/none.index"});
  EXPECT_EQ(result.exit_code, 1);
  // The reason is the system's own text for ENOENT, so it is asked for instead of spelled out.
  EXPECT_EQ(result.err,
            "vorbix-import: dict/none.index: cannot open: " + SystemText(ENOENT) + "\n");
  // Here the index is good and only the data file is absent; this too must stop the run before
  // share is made.
  result = Run({"dict/tiny.index", "dict/none.dict.dz"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            "vorbix-import: dict/none.dict.dz: cannot open: " + SystemText(ENOENT) + "\n");
  EXPECT_FALSE(fs::exists(folder_.Path() / "share"));
}

// Wrong usage exits with 2, where a failed import exits with 1. Help and version go to standard
// output with 0, and none of these runs may create share.
TEST_F(VorbixImportTest, UsageErrorsAndHelp) {
  ProcessResult result = Run({});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(result.err.starts_with("vorbix-import: no INDEX given\nUsage: vorbix-import "))
      << result.err;
  result = Run({"--bogus", "dict/tiny.index"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(result.err.starts_with("vorbix-import: unknown option '--bogus'\n")) << result.err;
  result = Run({"--help"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(result.out.starts_with("Usage: vorbix-import [-C DIR] [--force] INDEX [DICT]\n"));
  // The three kinds of English line.
  for (const char* kind : {"as indexed", "prints it", "alternative"}) {
    EXPECT_NE(result.out.find(kind), std::string::npos) << kind;
  }
  // Every option, each on a line of its own.
  for (const char* option :
       {"\n  -C DIR  ", "\n  --force  ", "\n  --help  ", "\n  --version  ", "\n  --  "}) {
    // The line feed and indent tie each option to the start of a line, and the two blanks after it
    // keep "--" from being found in "--force".
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
  result = Run({"--version"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "vorbix-import " VORBIX_PROJECT_VERSION "\n");
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(fs::exists(folder_.Path() / "share"));
}

}  // namespace
}  // namespace vorbix
