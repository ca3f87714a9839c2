// Ends a real import at each of its file-system steps in turn (see
// crashing_import.cc), then asks the real vorbix-lookup what the lists say,
// and runs the real vorbix-import once more.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "dictionary/import_marker.h"
#include "dictionary/io_error.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/child_process.h"
#include "tests/tools/import/crashing_import.h"
#include "tests/tools/import/tiny_dictionary.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using test::ProcessResult;
using testing::Names;
using testing::ReadFile;

// The old pair: other entries for the words of the new one, and fewer lines,
// so that either list of one pair read with the other gives lines that
// neither pair gives ("colour" is the fourth line of the old English list
// but the 14th of the new one).
constexpr std::string_view kOldEnglish = "apple\nbook\nwater\ncolour\nzebra\n";
constexpr std::string_view kOldTurkish = "eski elma\neski kitap\neski su\neski renk\nzebra\n";
const std::vector<std::string> kWords = {"apple", "book", "colour", "water", "zebra", "odd"};

// What vorbix-lookup says, whole.
std::string Answer(const ProcessResult& result) {
  return "status " + std::to_string(result.exit_code) + "\nout:\n" + result.out + "err:\n" +
         result.err;
}

class ImportCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteDictionary(folder_, test::TinyDictionary(), "dict/tiny");
    WriteOldPair();
    old_answer_ = Answer(LookUp());
    fs::remove_all("share");
    folder_.Write("share/english", test::kTinyEnglish);
    folder_.Write("share/turkish", test::kTinyTurkish);
    new_answer_ = Answer(LookUp());
    ASSERT_NE(old_answer_, new_answer_);
  }

  void WriteOldPair() const {
    fs::remove_all("share");
    folder_.Write("share/english", kOldEnglish);
    folder_.Write("share/turkish", kOldTurkish);
  }

  ProcessResult LookUp() const {
    return test::RunProcess(VORBIX_LOOKUP_PATH, kWords, {.cwd = folder_.Path()});
  }

  // Whether `answer` is vorbix-lookup's for a list that is not there.
  static bool NoList(const std::string& answer) {
    // The error goes on to say where the list was looked for.
    return answer.starts_with("status 2\nout:\nerr:\nvorbix-lookup: share/") &&
           (answer.find(": File not found: ") != std::string::npos ||
            answer.find(": Invalid filename: ") != std::string::npos);
  }

  // Crashes the import at each step in turn, over the old pair with --force
  // or, without `old_pair`, as the first import; returns the steps it
  // crashed at, as crashing_import names them.
  std::vector<std::string> CrashAtEveryStep(bool links, bool old_pair = true) {
    std::vector<std::string> crashed_at;
    const std::string refused =
        "status 2\nout:\nerr:\nvorbix-lookup: share/english: " + std::string(kImportBrokeOffText) +
        "\n";
    for (int step = 1; step < 100; ++step) {
      WriteOldPair();
      if (!old_pair) fs::remove_all("share");
      std::vector<std::string> args = {std::to_string(step)};
      if (!links) args.push_back("--no-links");
      if (old_pair) args.push_back("--force");
      // The steps are those of the lists' files; the forms add none.
      args.push_back("--no-forms");
      args.push_back("dict/tiny.index");
      const ProcessResult crash =
          test::RunProcess(VORBIX_CRASHING_IMPORT_PATH, args, {.cwd = folder_.Path()});
      const std::size_t at = crash.err.find(test::kCrashedAt);
      if (at == std::string::npos) {
        // The import ended before the step: the new pair, and nothing else.
        EXPECT_EQ(crash.exit_code, 0) << crash.err;
        EXPECT_EQ(Answer(LookUp()), new_answer_);
        EXPECT_EQ(Names("share"), test::ImportedFileNames());
        EXPECT_GT(step, 10) << "too few steps: is the seam in use?";
        return crashed_at;
      }
      const std::string where = crash.err.substr(at + test::kCrashedAt.size());
      crashed_at.push_back(where.substr(0, where.find('\n')));
      SCOPED_TRACE(crashed_at.back());
#ifdef _WIN32
      EXPECT_EQ(crash.exit_code, static_cast<int>(test::kCrashedStatus));
#else
      EXPECT_EQ(crash.exit_code, -1);
#endif
      const std::string answer = Answer(LookUp());
      EXPECT_TRUE((old_pair ? answer == old_answer_ : NoList(answer)) || answer == new_answer_ ||
                  answer == refused)
          << "vorbix-lookup after the crash:\n"
          << answer;

      const ProcessResult next =
          test::RunProcess(VORBIX_IMPORT_PATH, {"--force", "--no-forms", "dict/tiny.index"},
                           {.cwd = folder_.Path()});
      EXPECT_EQ(next.exit_code, 0) << next.err;
      EXPECT_EQ(ReadFile("share/english"), test::kTinyEnglish);
      EXPECT_EQ(ReadFile("share/turkish"), test::kTinyTurkish);
      EXPECT_EQ(Names("share"), test::ImportedFileNames());
    }
    ADD_FAILURE() << "the import never ended";
    return crashed_at;
  }

  testing::TempFolder folder_;
  std::string old_answer_;
  std::string new_answer_;
};

// Prints the steps, which is what the test shows of the import's order.
void Show(const std::vector<std::string>& steps) {
  for (const std::string& step : steps) std::cout << "  crashed at " << step << '\n';
}

TEST_F(ImportCrashTest, OldListsKeptAsLinks) { Show(CrashAtEveryStep(true)); }

// Where there are no hard links the backups are copies, and a crash may cut
// one short.
TEST_F(ImportCrashTest, OldListsKeptAsCopies) { Show(CrashAtEveryStep(false)); }

// Without --force the lists are moved into place without replacing
// anything, marked all the same: an English list without its Turkish one is
// no pair either.
TEST_F(ImportCrashTest, FirstImport) { Show(CrashAtEveryStep(true, false)); }

}  // namespace
}  // namespace vorbix
