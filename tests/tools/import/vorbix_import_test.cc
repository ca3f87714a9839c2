// Runs the built vorbix-import program on the tests' tiny dictionary.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/debian_data.h"
#include "tests/support/file_contents.h"
#include "tests/support/native_path.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/child_process.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using test::kTinyEnglish;
using test::kTinyTurkish;
using test::ProcessResult;
using testing::ReadFile;
using testing::SystemText;
using Args = std::vector<std::string>;

// What the program prints for the tiny dictionary, with {share} where the folder's name goes. The
// numbers hang together: 19 of the 38 lines are copies with a capital, so a change to the
// dictionary can move several of them at once.
constexpr std::string_view kSummary =
    "Entries read:     13 (and 2 metadata entries, left out)\n"
    "Lines written:    38 to {share}/english and {share}/turkish\n"
    "Headwords merged: 1 (listed more than once, each now one line)\n"
    "Heads restored:   5 (printed with punctuation the index leaves out, each a line too)\n"
    "Alternatives:     2 (named in heads that list several, each a line or on its headword's)\n"
    "Forms:            none (--no-forms)\n"
    "Related words:    none: they come with the English forms\n"
    "Contractions:     none: the list lacks the English words they are made of\n"
    "Apostrophes:      1 (lines with ' written with \u2019 too, each showing what that line "
    "shows)\n"
    "Capitals:         19 (lines written with a capital too, each showing what that line shows)\n";

// Replaces each {share}, 7 characters long, until none is left. The search starts from the
// beginning every time, so `share` must not contain "{share}" itself, or the loop would never end.
std::string Summary(const std::string& share) {
  std::string text(kSummary);
  for (std::size_t at; (at = text.find("{share}")) != std::string::npos;) {
    text.replace(at, 7, share);
  }
  return text;
}

// Gives each test a folder of its own holding the same dictionary twice, as dict/tiny and as
// dict/plain, and runs the program with that folder as its current one. Relative paths in the
// arguments, and the share folder the program makes, therefore lie inside it.
class VorbixImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const test::DictdBuilder dict = test::TinyDictionary();
    test::WriteDictionary(folder_, dict, "dict/tiny");
    test::WriteDictionary(folder_, dict, "dict/plain", false);
  }

  // The import without forms, whose data these tests do not bring along.
  ProcessResult Run(Args args) {
    // The option goes in front, so that it takes effect whatever the test's own arguments are,
    // even when they end in an option that lacks its value. `args` is a copy, and the caller's
    // list stays as it was.
    args.insert(args.begin(), "--no-forms");
    return RunAsGiven(args);
  }
  // For tests that are about the forms: they choose --forms-data or the usual place themselves,
  // which the --no-forms added by Run would rule out.
  ProcessResult RunAsGiven(const Args& args) {
    return test::RunProcess(VORBIX_IMPORT_PATH, args, {.cwd = folder_.Path()});
  }

  // Compares the whole set of names in the folder besides the two lists' bytes, so a temporary
  // file left behind fails the test as surely as a missing list. A set is used because a folder is
  // listed in no fixed order.
  void ExpectTinyLists(const fs::path& share) {
    EXPECT_EQ(ReadFile(share / "english"), kTinyEnglish);
    EXPECT_EQ(ReadFile(share / "turkish"), kTinyTurkish);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(share)) {
      names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, test::ImportedFileNames());
  }

  testing::TempFolder folder_;
};

// With neither -C nor a DICT the lists go to share in the current folder, which the summary calls
// ./share.
TEST_F(VorbixImportTest, ImportsIntoTheCurrentFolder) {
  const ProcessResult result = Run({"dict/tiny.index"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, testing::NativePath(Summary("./share")));
  // Standard error is no terminal here: no progress either.
  EXPECT_EQ(result.err, "");
  ExpectTinyLists(folder_.Path() / "share");
}

// The first run names no DICT, so the program must find plain.dict from the index's name. The
// second pairs the other index with that file: both were written from one dictionary, so the
// offsets fit. It needs --force because the first run has already filled share.
TEST_F(VorbixImportTest, PlainDataBesideTheIndexOrNamed) {
  ProcessResult result = Run({"dict/plain.index"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectTinyLists(folder_.Path() / "share");
  result = Run({"--force", "dict/tiny.index", "dict/plain.dict"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectTinyLists(folder_.Path() / "share");
}

TEST_F(VorbixImportTest, FolderOfMinusC) {
  fs::create_directory(folder_.Path() / "data");
  // A full path, because a relative one would be looked up under data, where there is no index.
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

TEST_F(VorbixImportTest, KeepsListsThatAreThereWithoutForce) {
  // Contents that no import of the tiny dictionary would give, so that a list replaced in spite of
  // the refusal shows in the comparison below.
  folder_.Write("share/english", "apple\n");
  folder_.Write("share/turkish", "elma\n");
  ProcessResult result = Run({"dict/tiny.index"});
  // Status 1 is for an import that could not be done; errors in the arguments end with 2.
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

// An index line whose headword dictd reduced to nothing (an entry for a
// sign) rejects nothing: it is left out and counted.
TEST_F(VorbixImportTest, IndexLinesWithNoHeadwordAreSkippedAndCounted) {
  // One and two such lines, since the summary words the singular and the plural differently. The
  // second round finds the first one's lists in share, hence --force.
  for (const int lines : {1, 2}) {
    test::DictdBuilder dict;
    dict.Add("00databaseutf8", "\n").Add("apple", "apple\n1. elma\n");
    for (int i = 0; i < lines; ++i) dict.Add("", "dollar sign /dˈɒlə sˈaɪn/ ($)\n1. dolar\n");
    folder_.Write("dict/signs.index", dict.Index());
    folder_.Write("dict/signs.dict", dict.Data());
    const ProcessResult result = Run({"--force", "dict/signs.index"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    // Compares only what comes before "Lines written:". Skipped lines still count as read: with
    // two of them the first number is 1 + 2 = 3, and the metadata entry is counted apart.
    EXPECT_EQ(result.out.substr(0, result.out.find("Lines written:")),
              "Entries read:     " + std::to_string(1 + lines) +
                  " (and 1 metadata entries, left out)\n"
                  "Skipped:          " +
                  (lines == 1 ? "1 index line" : "2 index lines") +
                  " with no headword (no line of the lists: an empty text finds nothing)\n");
    // Only apple and its copy with a capital remain, each with its line in the Turkish list: a
    // skipped entry must leave no empty line in either, or the two lists would no longer match
    // line by line.
    EXPECT_EQ(ReadFile(folder_.Path() / "share/english"), "apple\nApple\n");
    EXPECT_EQ(ReadFile(folder_.Path() / "share/turkish"), "1. elma\n1. elma\n");
  }
}

TEST_F(VorbixImportTest, BadDictionaryWritesNothing) {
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
  EXPECT_EQ(result.err,
            "vorbix-import: dict/none.index: cannot open: " + SystemText(ENOENT) + "\n");
  // Here the index is good and only the named DICT is missing; the program must report that file
  // and not fall back on the data beside the index.
  result = Run({"dict/tiny.index", "dict/none.dict.dz"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            "vorbix-import: dict/none.dict.dz: cannot open: " + SystemText(ENOENT) + "\n");
  EXPECT_FALSE(fs::exists(folder_.Path() / "share"));
}

TEST_F(VorbixImportTest, UsageErrorsAndHelp) {
  // Run still passes --no-forms, so this is a command line with an option but no INDEX.
  ProcessResult result = Run({});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(result.err.starts_with("vorbix-import: no INDEX given\nUsage: vorbix-import "))
      << result.err;
  result = Run({"--bogus", "dict/tiny.index"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(result.err.starts_with("vorbix-import: unknown option '--bogus'\n")) << result.err;
  result = Run({"--help"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(result.out.starts_with(
      "Usage: vorbix-import [-C DIR] [--force] [--no-forms | --forms-data DIR]\n"
      "                     [--no-related] [--no-contractions] [--no-apostrophes]\n"
      "                     [--no-capitals] [--no-pronunciations]\n"
      "                     INDEX [DICT]\n"))
      << result.out;
  // The three kinds of English line.
  for (const char* kind : {"as indexed", "prints it", "alternative"}) {
    EXPECT_NE(result.out.find(kind), std::string::npos) << kind;
  }
  // Every option, each on a line of its own.
  for (const char* option :
       {"\n  -C DIR  ", "\n  --force  ", "\n  --no-forms\n", "\n  --forms-data DIR\n",
        "\n  --no-related\n", "\n  --no-contractions\n", "\n  --no-apostrophes\n",
        "\n  --no-capitals\n", "\n  --no-pronunciations\n", "\n  --help  ", "\n  --version  ",
        "\n  --  "}) {
    // Each text begins with a line end and two blanks, so an option that is named only in the
    // synopsis or inside a sentence does not count as described.
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
  // Given without Run, so that --no-forms stands here once, in plain view of the option it
  // conflicts with.
  result = RunAsGiven({"--no-forms", "--forms-data", "data", "dict/tiny.index"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(
      result.err.starts_with("vorbix-import: --no-forms and --forms-data exclude each other\n"))
      << result.err;
  // Run would add --no-forms, and the conflict between the two options could then hide the missing
  // value.
  result = RunAsGiven({"dict/tiny.index", "--forms-data"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(result.err.starts_with("vorbix-import: option --forms-data needs a value\n"))
      << result.err;
  result = Run({"--version"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "vorbix-import " VORBIX_PROJECT_VERSION "\n");
  EXPECT_EQ(result.err, "");
  // None of the runs above, whether refused or only printing help or the version, may have begun
  // an import.
  EXPECT_FALSE(fs::exists(folder_.Path() / "share"));
}

TEST_F(VorbixImportTest, FormsFromTheirDataFolder) {
  const test::DictdBuilder dict = test::TinyEnglishDictionary();
  folder_.Write("dict/english.index", dict.Index());
  folder_.Write("dict/english.dict", dict.Data());
  // Inside dict, because -C dict makes the program look for "forms" there.
  test::WriteTinyFormsData((folder_.Path() / "dict" / "forms").string());
  // Relative to the folder of -C, as INDEX is; and as --forms-data=DIR too.
  // These words have no related words' lines: --no-related changes nothing.
  for (const Args& args :
       {Args{"-C", "dict", "--forms-data", "forms", "english.index"},
        Args{"-C", "dict", "--force", "--forms-data=forms", "english.index"},
        Args{"-C", "dict", "--force", "--no-related", "--forms-data=forms", "english.index"}}) {
    const ProcessResult result = RunAsGiven(args);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    // Each line with its capital.
    EXPECT_NE(result.out.find("\nLines written:    94 to "), std::string::npos) << result.out;
    // The 28 include booked, booking and books, while "lives", a form of both life and live, is
    // one line. The 2 extended lines are children (of child) and saw (of see). The dictionary's 19
    // entries and 28 forms make 47 lines, and the capitals double them to 94.
    EXPECT_NE(result.out.find(
                  "\nForms added:      28 (inflected forms of headwords, each a line showing its "
                  "headword's entry)\n"
                  "Lines extended:   2 (irregular forms that are headwords, now showing the other "
                  "word's entry too)\n"),
              std::string::npos)
        << result.out;
  }
  // The three runs wrote to the same place, so this reads the last one's list. It also fixes the
  // order: forms stand among the headwords, "books" before "bookseller", and each copy with a
  // capital follows its own line.
  const std::string english = ReadFile(folder_.Path() / "dict" / "share" / "english");
  EXPECT_TRUE(english.starts_with(
      "book\nBook\nbooked\nBooked\nbooking\nBooking\nbooks\nBooks\nbookseller\n"))
      << english;
}

// Without --forms-data the program reads the data where they are installed:
// on Windows the folder english-forms beside the program, on Linux Debian's
// packages' files.
TEST_F(VorbixImportTest, FormsFromTheirUsualPlace) {
  const test::DictdBuilder dict = test::TinyEnglishDictionary();
  folder_.Write("dict/english.index", dict.Index());
  folder_.Write("dict/english.dict", dict.Data());
#ifdef _WIN32
  const fs::path program = folder_.Path() / "program" / "vorbix-import.exe";
  fs::create_directories(program.parent_path());
  // The program looks beside itself, so it is a copy in the test's folder that runs; the data can
  // then be put next to it without touching the folder of the built program.
  fs::copy_file(VORBIX_IMPORT_PATH, program);
  test::WriteTinyFormsData((program.parent_path() / "english-forms").string());
  const ProcessResult result = test::RunProcess(
      program.string(), {"--no-related", "dict/english.index"}, {.cwd = folder_.Path()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.out.find("\nForms added:      28 "), std::string::npos) << result.out;
#else
  // Asks the program's own code for the usual place instead of repeating the path here, and skips
  // the test where WordNet is not installed.
  const MorphologySources usual = DefaultMorphologySources();
  if (!fs::exists(fs::path(usual.wordnet_folder) / "index.noun")) {
    VORBIX_SKIP_IF_MISSING(testing::MissingData{"wordnet-base is not installed"});
  }
  // The forms alone: WordNet's derivations would add "bookable".
  const ProcessResult result = RunAsGiven({"--no-related", "dict/english.index"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // No number is checked, because it depends on the word lists installed on the system; with the
  // tiny data it would be 28.
  EXPECT_NE(result.out.find("\nForms added:      "), std::string::npos) << result.out;
#endif
  EXPECT_TRUE(ReadFile(folder_.Path() / "share" / "english").starts_with("book\nBook\nbooked\n"));
}

TEST_F(VorbixImportTest, MissingOrBrokenFormsDataWritesNothing) {
  const test::DictdBuilder dict = test::TinyEnglishDictionary();
  folder_.Write("dict/english.index", dict.Index());
  folder_.Write("dict/english.dict", dict.Data());
  // The folder does not exist at all, and the error names the first file looked for in it, the
  // noun index.
  ProcessResult result = RunAsGiven({"--forms-data", "none", "dict/english.index"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "vorbix-import: " + testing::NativePath("none/wordnet/index.noun") +
                            ": cannot open: " + SystemText(ENOENT) + "\n");
  test::WriteTinyFormsData("forms");
  // "books" has no line end. A list cut off there could hold half a word that looks like a whole
  // one, so it is refused instead of read as far as it goes.
  folder_.Write("forms/american-english", "book\nbooks");
  result = RunAsGiven({"--forms-data", "forms", "dict/english.index"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "vorbix-import: " + testing::NativePath("forms/american-english") +
                            ": ends in the middle of a line: the file is cut short\n");
  // A synset's pointer to one that the data do not hold.
  test::WriteTinyFormsData("forms");
  folder_.Write("forms/wordnet/data.verb",
                "00000010 29 v 01 walk 0 001 + 00000099 n 0101 | use one's feet  \n");
  result = RunAsGiven({"--forms-data", "forms", "dict/english.index"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "vorbix-import: " + testing::NativePath("forms/wordnet/data.verb") +
                            ":1: a derivation pointer to a synset or word that " +
                            testing::NativePath("forms/wordnet/data.noun") + " does not hold\n");
  // Checked once for all three failures: each must come before the first list is written.
  EXPECT_FALSE(fs::exists(folder_.Path() / "share"));
}

TEST_F(VorbixImportTest, NoFormsForADictionaryOfAnotherLanguage) {
  test::WriteTinyFormsData("forms");
  test::DictdBuilder dict;
  // The metadata entry is spelt with hyphens here, unlike in the tests above, and must be left out
  // just the same: only buch and haus are counted below.
  dict.Add("00-database-utf8", "\n").Add("buch", "buch\n1. kitap\n").Add("haus", "haus\n1. ev\n");
  folder_.Write("dict/deu.index", dict.Index());
  folder_.Write("dict/deu.dict", dict.Data());
  const ProcessResult result = RunAsGiven({"--forms-data", "forms", "dict/deu.index"});
  // A dictionary of another language is no error: the import succeeds without forms, and the
  // summary says why.
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // The share of English words is taken before the capitals are added: 2 lines are counted here,
  // though the finished list has 4.
  EXPECT_NE(result.out.find("\nForms:            none: the headwords are not English (0 of 2 "
                            "one-word lines are English words)\n"
                            "Related words:    none: they come with the English forms\n"
                            "Contractions:     none: the list lacks the English words they are "
                            "made of\n"),
            std::string::npos)
      << result.out;
  // Capitals suit any language.
  EXPECT_EQ(ReadFile(folder_.Path() / "share" / "english"), "buch\nBuch\nhaus\nHaus\n");
}

}  // namespace
}  // namespace vorbix
