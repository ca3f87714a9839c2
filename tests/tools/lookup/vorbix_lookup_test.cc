// Runs the built vorbix-lookup program in a temporary folder.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/read_only_file.h"
#include "tests/support/native_path.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/child_process.h"
#include "tools/lookup/lookup_command.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using test::ChildOptions;
using test::ChildProcess;
using test::ProcessResult;
using testing::SystemText;
using Args = std::vector<std::string>;

constexpr auto kAnswerTimeout = std::chrono::seconds(20);

// Line 5 of the Turkish list holds a TAB, a byte that is not UTF-8 and a NUL:
// the tool must pass them through untouched.
constexpr std::string_view kEnglish = "apple\n-ish\nbook\nçay\nodd\nwater\n"sv;
constexpr std::string_view kTurkish = "elma\n-imsi\nkitap\nçay\nx\ty\xfe\0z\nsu\n"sv;

// What --help prints and every usage error ends with: the program's own
// text, whose parts that a user relies on HelpAndVersionNeedNoLists checks.
const std::string kUsage(kLookupUsage);

// `path` as the programs name the folders they find: full, in the system's
// separators, without "." or "..".
std::string FolderText(const fs::path& path) {
  const std::u8string utf8 = path.lexically_normal().make_preferred().u8string();
  std::string text(utf8.begin(), utf8.end());
  if (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return text;
}

// Where the built program looks for the lists installed with it.
const std::string kBuiltProgramsLists =
    FolderText(fs::path(VORBIX_LOOKUP_PATH).parent_path() / VORBIX_LISTS_FROM_PROGRAM / "share");

// A program that is not installed has no lists installed with it, and no
// such folder is named.
const std::string kNotInstalled = ", and no lists are installed with this program";

// What the held-list error adds to "PATH: Access denied".
constexpr std::string_view kHeldByAnotherProgram =
    ": the list is open in another of your programs, or an import is replacing it; close that "
    "program, or use -C with other lists\n";

// What follows the error of an English list missing at start-up.
constexpr std::string_view kWhatToDo = "; run it where share/ is, or give -C DIR\n";

class VorbixLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { root_ = testing::MakeTempFolder("vorbix-lookup-test-"); }
  void TearDown() override { fs::remove_all(root_); }

  // Held as another program would hold it: a second copy of vorbix-lookup,
  // or the window. Released by Release().
  void Hold(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    ASSERT_NO_THROW(held_.Open(std::string(utf8.begin(), utf8.end())));
  }
  void Release() { held_.Close(); }

  void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
  }

  // Writes share/english and share/turkish under `dir`.
  void WriteLists(const fs::path& dir, std::string_view english = kEnglish,
                  std::string_view turkish = kTurkish) {
    WriteFile(dir / "share" / "english", english);
    WriteFile(dir / "share" / "turkish", turkish);
  }

  ProcessResult Run(const Args& args, std::string_view input = {}) {
    return test::RunProcess(VORBIX_LOOKUP_PATH, args, {.cwd = root_}, input);
  }

  fs::path root_;
  ReadOnlyFile held_;
};

// A folder name with Turkish letters beyond ASCII, dotted and dotless i in
// both cases.
constexpr char kTurkishFolder[] = "Sözlük/İçerik ığ";

fs::path Utf8Path(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

struct WordsCase {
  Args args;
  std::string_view out;
  int exit_code;
};

TEST_F(VorbixLookupTest, AnswersEachWordOnItsOwnLine) {
  WriteLists(root_);
  const WordsCase cases[] = {
      {{"apple"}, "elma\n", 0},
      {{"app"}, "elma\n", 0},
      {{"çay"}, "çay\n", 0},
      {{"odd"}, "x\ty\xfe\0z\n"sv, 0},
      {{"--", "-ish"}, "-imsi\n", 0},
      {{"apple", "book", "water"}, "elma\nkitap\nsu\n", 0},
      {{"nothing"}, "\n", 1},
      {{"Apple"}, "\n", 1},
      {{""}, "\n", 1},
      {{"apple", "nothing", "çay", "water"}, "elma\n\nçay\nsu\n", 1},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE("first word: " + c.args.front());
    const ProcessResult result = Run(c.args);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, c.exit_code);
  }
}

TEST_F(VorbixLookupTest, DashCEntersTheFolderFirst) {
  WriteLists(root_ / "dict" / "sub");
  // Lists in the starting folder that must not be used.
  WriteLists(root_, "book\n", "wrong folder\n");
  const Args cases[] = {
      {"-C", "dict/sub", "book"},
      {"-Cdict/sub", "book"},
      {"book", "-C", "dict/sub"},
      {"-C", "dict", "-C", "sub", "book"},
      {"-C", (root_ / "dict" / "sub").string(), "book"},
#ifdef _WIN32
      {"-C", "dict\\sub", "book"},
      {"-C", (root_ / "dict" / "sub").string() + "\\", "book"},
#endif
  };
  for (const Args& args : cases) {
    SCOPED_TRACE("-C case: " + args[1]);
    const ProcessResult result = Run(args);
    EXPECT_EQ(result.out, "kitap\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, 0);
  }
}

TEST_F(VorbixLookupTest, DashCTakesTurkishLettersInUtf8) {
  WriteLists(root_ / Utf8Path(kTurkishFolder));
#ifdef _WIN32
  const std::vector<std::string> folders = {kTurkishFolder, testing::NativePath(kTurkishFolder)};
#else
  const std::vector<std::string> folders = {kTurkishFolder};
#endif
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    const ProcessResult result = Run({"-C", folder, "çay", "book"});
    EXPECT_EQ(result.out, "çay\nkitap\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, 0);
  }
  // A folder that is not there is named in the error as it was given.
  const ProcessResult result = Run({"-C", std::string(kTurkishFolder) + "x", "book"});
  EXPECT_EQ(result.err, "vorbix-lookup: cannot change to folder '" + std::string(kTurkishFolder) +
                            "x': " + SystemText(ENOENT) + "\n");
  EXPECT_EQ(result.exit_code, 2);
}

TEST_F(VorbixLookupTest, FolderThatCannotBeEnteredIsAnError) {
  WriteLists(root_);
  WriteFile(root_ / "plain-file", "book\n");
  const struct {
    Args args;
    std::string err;
  } cases[] = {
      {{"-C", "nosuch", "book"},
       "vorbix-lookup: cannot change to folder 'nosuch': " + SystemText(ENOENT) + "\n"},
      {{"-C", "plain-file", "book"},
       "vorbix-lookup: cannot change to folder 'plain-file': " + SystemText(ENOTDIR) + "\n"},
      {{"-C", "", "book"},
       "vorbix-lookup: cannot change to folder '': " + SystemText(ENOENT) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("-C [" + c.args[1] + "]");
    const ProcessResult result = Run(c.args);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exit_code, 2);
  }
}

TEST_F(VorbixLookupTest, ReadsWordsFromStandardInput) {
  WriteLists(root_);
  const struct {
    std::string_view input;
    std::string_view out;
    int exit_code;
  } cases[] = {
      {"apple\nbook\n", "elma\nkitap\n", 0},
      {"apple\r\nbook\r\n", "elma\nkitap\n", 0},
      // The last word needs no line end.
      {"apple\nwater", "elma\nsu\n", 0},
      {"", "", 0},
      // An empty line is an empty word, which matches nothing.
      {"apple\n\nbook\n", "elma\n\nkitap\n", 1},
      {"apple\nnothing\r\nwater\n", "elma\n\nsu\n", 1},
      // Blanks around a word are left out; a second CR stays in the word.
      {"apple \n", "elma\n", 0},
      {"apple\r\r\n", "\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input: " + std::string(c.input));
    const ProcessResult result = Run({}, c.input);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, c.exit_code);
  }
}

TEST_F(VorbixLookupTest, AnswersEachInputLineBeforeTheNextArrives) {
  WriteLists(root_);
  ChildProcess child(VORBIX_LOOKUP_PATH, {}, {.cwd = root_});
  child.Write("apple\n");
  EXPECT_EQ(child.ReadLine(kAnswerTimeout), "elma\n");
  child.Write("nothing\r\n");
  EXPECT_EQ(child.ReadLine(kAnswerTimeout), "\n");
  child.Write("book\n");
  EXPECT_EQ(child.ReadLine(kAnswerTimeout), "kitap\n");
  const ProcessResult result = child.Finish();
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 1);
}

// A copied word keeps the blanks around it, and a missing word prints only
// an empty line, which a person at a terminal would take for an empty
// entry: the program looks the word up without the blanks, and tells such a
// person of the miss on standard error, trying the word in small letters,
// since the lists tell capitals apart. Standard output stays as it was.
TEST_F(VorbixLookupTest, WordsAreTakenWithoutBlanksAroundAndMissesToldAtATerminal) {
  WriteLists(root_);
  const std::string folder = FolderText(root_);
  // The program in this process: -C enters the folder, which the test leaves
  // again (Windows removes no folder that is current).
  const fs::path here = fs::current_path();
  auto run = [&](std::vector<std::string_view> args, const std::string& input, bool terminal,
                 std::string& out, std::string& err) {
    args.insert(args.begin(), {"-C", folder});
    std::istringstream in(input);
    std::ostringstream out_stream, err_stream;
    const int status = LookupMain(args, in, out_stream, err_stream, terminal);
    fs::current_path(here);
    out = out_stream.str();
    err = err_stream.str();
    return status;
  };
  const struct {
    std::vector<std::string_view> words;
    bool terminal;
    std::string out;
    std::string err;
    int exit_code;
  } cases[] = {
      {{"book ", " \tapple\t"}, false, "kitap\nelma\n", "", 0},
      {{"BOOK", "  ", "zebra"}, false, "\n\n\n", "", 1},
      {{"BOOK", "  ", "zebra", "apple"},
       true,
       "\n\n\nelma\n",
       "vorbix-lookup: no entry begins with 'BOOK'; 'book' has one (capitals count)\n"
       "vorbix-lookup: no entry begins with '  '\n"
       "vorbix-lookup: no entry begins with 'zebra'\n",
       1},
      {{"APPLE "},
       true,
       "\n",
       "vorbix-lookup: no entry begins with 'APPLE'; 'apple' has one (capitals count)\n",
       1},
  };
  std::string out, err;
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.words, "", c.terminal, out, err), c.exit_code) << err;
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(err, c.err);
  }
  // Words from standard input alike.
  EXPECT_EQ(run({}, "BOOK \n book\n", true, out, err), 1);
  EXPECT_EQ(out, "\nkitap\n");
  EXPECT_EQ(err, "vorbix-lookup: no entry begins with 'BOOK'; 'book' has one (capitals count)\n");
}

// Each error names the list and says what it means to the user: in which
// folders a missing list was looked for, and that a held one is held.
TEST_F(VorbixLookupTest, ListThatCannotBeOpenedEndsWithItsPathAndError) {
  const std::string here = FolderText(root_);
  const std::string share = FolderText(root_ / "share");
  ASSERT_FALSE(fs::exists(kBuiltProgramsLists));
  const struct {
    std::string_view name;
    std::function<void()> set_up;
    std::string err;
  } cases[] = {
      {"no share folder", [] {},
       "vorbix-lookup: share/english: Invalid filename: no folder share in " + here +
           kNotInstalled + std::string(kWhatToDo)},
      {"no English list", [&] { WriteFile(root_ / "share" / "turkish", kTurkish); },
       "vorbix-lookup: share/english: File not found: not in " + share + kNotInstalled +
           std::string(kWhatToDo)},
      {"no Turkish list", [&] { WriteFile(root_ / "share" / "english", kEnglish); },
       "vorbix-lookup: share/turkish: File not found: not in " + share + "\n"},
      {"English list is a folder",
       [&] {
         fs::create_directories(root_ / "share" / "english");
         WriteFile(root_ / "share" / "turkish", kTurkish);
       },
       "vorbix-lookup: share/english: Access denied\n"},
      {"Turkish list held by another program",
       [&] {
         WriteLists(root_);
         Hold(root_ / "share" / "turkish");
       },
       "vorbix-lookup: share/turkish: Access denied" + std::string(kHeldByAnotherProgram)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "share");
    c.set_up();
    for (const Args& args : {Args{"apple"}, Args{}}) {
      const ProcessResult result = Run(args, "apple\n");
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, c.err);
      EXPECT_EQ(result.exit_code, 2);
    }
    Release();
  }
}

// Windows refuses to delete a list that is open, and has no /dev/full.
#ifndef _WIN32
TEST_F(VorbixLookupTest, ListThatVanishesDuringASessionEndsWithItsPathAndError) {
  const std::string share = FolderText(root_ / "share");
  const struct {
    std::string_view removed;
    std::string err;
  } cases[] = {
      {"english", "vorbix-lookup: share/english: File not found: not in " + share + "\n"},
      {"turkish", "vorbix-lookup: share/turkish: File not found: not in " + share + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    WriteLists(root_);
    ChildProcess child(VORBIX_LOOKUP_PATH, {}, {.cwd = root_});
    child.Write("apple\n");
    ASSERT_EQ(child.ReadLine(kAnswerTimeout), "elma\n");
    fs::remove(root_ / "share" / c.removed);
    child.Write("book\nwater\n");
    const ProcessResult result = child.Finish();
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exit_code, 2);
  }
}

TEST_F(VorbixLookupTest, InputOrOutputThatFailsIsAnError) {
  WriteLists(root_);
  const struct {
    std::string_view name;
    Args args;
    ChildOptions options;
    std::string_view err;
  } cases[] = {
      {"output to a full device",
       {"apple"},
       {.cwd = root_, .stdout_file = "/dev/full"},
       "vorbix-lookup: cannot write to standard output\n"},
      {"the answers to many words, to a full device",
       {"apple", "book", "water"},
       {.cwd = root_, .stdout_file = "/dev/full"},
       "vorbix-lookup: cannot write to standard output\n"},
      {"input from a folder",
       {},
       {.cwd = root_, .stdin_file = root_},
       "vorbix-lookup: cannot read standard input\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = test::RunProcess(VORBIX_LOOKUP_PATH, c.args, c.options);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exit_code, 2);
  }
}

#endif

// The program as an install lays it out, in a folder of the test's own: the
// lists installed with it are where it looks when the current folder has
// none (a copy of the program, since it finds them from its own place).
TEST_F(VorbixLookupTest, ListsInstalledWithTheProgramServeFoldersWithoutLists) {
  const fs::path bin = root_ / "prefix" / "bin";
  fs::create_directories(bin);
  const fs::path program = bin / fs::path(VORBIX_LOOKUP_PATH).filename();
  fs::copy_file(fs::path(VORBIX_LOOKUP_PATH), program);
  const fs::path installed = bin / VORBIX_LISTS_FROM_PROGRAM;
  WriteLists(installed);
  WriteLists(root_ / "own", "book\n", "kendi kitabım\n");
  fs::create_directories(root_ / "empty" / "share");
  auto run = [&](const fs::path& folder, const Args& args) {
    return test::RunProcess(program.string(), args, {.cwd = folder});
  };

  ProcessResult result = run(root_, {"book", "apple"});
  EXPECT_EQ(result.out, "kitap\nelma\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  // Also where share/ is there but has no English list.
  result = run(root_ / "empty", {"book"});
  EXPECT_EQ(result.out, "kitap\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // A folder's own lists come first.
  result = run(root_ / "own", {"book"});
  EXPECT_EQ(result.out, "kendi kitabım\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // -C names the lists, and gets no others.
  result = run(root_, {"-C", "empty", "book"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "vorbix-lookup: share/english: File not found: not in " +
                            FolderText(root_ / "empty" / "share") + std::string(kWhatToDo));
  EXPECT_EQ(result.exit_code, 2);

  // Errors of the installed lists name them in full.
  const std::string installed_english = FolderText(installed / "share" / "english");
  Hold(installed / "share" / "english");
  result = run(root_, {"book"});
  EXPECT_EQ(result.err, "vorbix-lookup: " + installed_english + ": Access denied" +
                            std::string(kHeldByAnotherProgram));
  EXPECT_EQ(result.exit_code, 2);
  Release();
  fs::remove(installed / "share" / "turkish");
  result = run(root_, {"book"});
  EXPECT_EQ(result.err,
            "vorbix-lookup: " + FolderText(installed / "share" / "turkish") + ": File not found\n");
  EXPECT_EQ(result.exit_code, 2);
  // Where neither folder has the lists, both are named.
  fs::remove(installed / "share" / "english");
  result = run(root_, {"book"});
  EXPECT_EQ(result.err, "vorbix-lookup: share/english: Invalid filename: no folder share in " +
                            FolderText(root_) + ", nor in the installed lists' folder " +
                            FolderText(installed / "share") + std::string(kWhatToDo));
  EXPECT_EQ(result.exit_code, 2);
}

TEST_F(VorbixLookupTest, UsageErrorsGoToStandardErrorWithTheUsage) {
  WriteLists(root_);
  const struct {
    Args args;
    std::string_view message;
  } cases[] = {
      {{"-x", "apple"}, "vorbix-lookup: unknown option '-x'\n"},
      {{"apple", "--bogus"}, "vorbix-lookup: unknown option '--bogus'\n"},
      {{"apple", "-C"}, "vorbix-lookup: option -C needs a folder\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const ProcessResult result = Run(c.args);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string(c.message) + kUsage);
    EXPECT_EQ(result.exit_code, 2);
  }
}

TEST_F(VorbixLookupTest, HelpAndVersionNeedNoLists) {
  const struct {
    Args args;
    std::string out;
  } cases[] = {
      {{"--help"}, kUsage},
      {{"apple", "--help"}, kUsage},
      {{"--version"}, "vorbix-lookup " VORBIX_PROJECT_VERSION "\n"},
      {{"-C", "nosuch", "--version"}, "vorbix-lookup " VORBIX_PROJECT_VERSION "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProcessResult result = Run(c.args);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, 0);
  }
  // The synopsis, every option on a line of its own, and what each exit
  // status means.
  EXPECT_TRUE(kUsage.starts_with("Usage: vorbix-lookup [-C DIR] [WORD...]\n")) << kUsage;
  for (const char* part : {"\n  -C DIR  ", "\n  --help  ", "\n  --version  ", "\n  --  ",
                           "0 when every word was found", "1 when at least one was not",
                           "2 when a word list cannot be opened or read, or on a usage error"}) {
    EXPECT_NE(kUsage.find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(kUsage.ends_with(".\n")) << kUsage;
}

}  // namespace
}  // namespace vorbix
