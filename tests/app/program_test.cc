// The whole program, each run in a process of its own: start-up without
// the lists, and the error dialog's answers on a lookup that fails.
#include "app/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main.h"
#include "gui/error_text.h"
#include "gui/testing.h"
#include "tests/support/gui_hooks.h"
#include "tests/support/temp_folder.h"

namespace vorbix::testing {
namespace {

// Patterns for the lines on standard error. GoogleTest's regular
// expressions on Windows have no groups or "|", their "." matches no line
// end, and the lines end with CR LF there.
#ifdef _WIN32
const std::string kLineStart;
const std::string kLater = "\\s*";
#else
const std::string kLineStart = "(^|\n)";
const std::string kLater = "\n.*";
#endif

const char* KindName(Modal::Kind kind) {
  switch (kind) {
    case Modal::Kind::kForm:
      return "form";
    case Modal::Kind::kMessageBox:
      return "message box";
    case Modal::Kind::kErrorDialog:
      return "error dialog";
  }
  return "?";
}

// Runs the program from `folder` (the current folder, made by the test's own
// process so that it is removed after this one ends) with the lists named in
// `lists`, answering its message box with OK; ends the process with the
// program's exit code. What the user sees, and when, goes to standard error.
[[noreturn]] void StartUpWith(const TempFolder& folder, const std::vector<std::string>& lists) {
  for (const std::string& list : lists) folder.Write(list, "apple\n");
  ModalWatch watch([](const Modal& modal) {
    std::fprintf(stderr, "[%s: %s / %s; window shown: %d]\n", KindName(modal.kind),
                 modal.caption.c_str(), modal.text.c_str(), Form1 != nullptr && Form1->Visible());
    AnswerDialog(Answer::kOk);
    gui::testing::Post(
        [] { std::fprintf(stderr, "[loop; window shown: %d]\n", Form1->Visible()); });
  });
  const int exit_code = RunProgram();
  std::fprintf(stderr, "[ended; lists open: %d %d]\n", EnglishFile.IsOpen(), TurkishFile.IsOpen());
  folder.Remove();
  std::exit(exit_code);
}

TEST(ProgramDeathTest, StartUpWithAListMissingReportsItShowsTheWindowAndEnds) {
  struct Case {
    std::vector<std::string> lists;
    // The line on standard error that names the list and the reason, as
    // vorbix-lookup says it.
    const char* error_line;
  };
  const Case cases[] = {
      {{}, "app_test: share/english: Invalid filename"},
      {{"share/english"}, "app_test: share/turkish: File not found"},
      {{"share/turkish"}, "app_test: share/english: File not found"},
      {{"share/english", "share/turkish", "share/.import-in-progress"},
       "app_test: share/english: The word lists come from an import that broke off: run "
       "vorbix-import again to finish it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error_line);
    TempFolder folder;
    // The toolkit's own warnings may come in between.
    std::string expected = kLineStart;
    expected += c.error_line;
    expected += kLater;
    expected +=
        "\\[message box: app_test / English or Turkish files can not find!; window shown: 0\\]";
    expected += kLater;
    expected += "\\[loop; window shown: 1\\]";
    expected += kLater;
    expected += "\\[ended; lists open: 0 0\\]";
    EXPECT_EXIT(StartUpWith(folder, c.lists), ::testing::ExitedWithCode(0), expected);
  }
}

// Not on Windows: the lookup is made to fail by deleting a list that the
// program holds open, which Windows refuses.
#ifndef _WIN32
// Runs the program in `folder` with both lists, removes the English list,
// types a letter and answers the error dialog with `answer`; then chooses
// Exit.
[[noreturn]] void FailALookupAndAnswer(const TempFolder& folder, Answer answer) {
  folder.Write("share/english", "apple\n");
  folder.Write("share/turkish", "elma\n");
  ModalWatch watch([answer, &folder](const Modal& modal) {
    std::fprintf(stderr, "[%s: %s / %s]\n", KindName(modal.kind), modal.caption.c_str(),
                 modal.text.c_str());
    // Cancel ends the process on the spot: clean up before answering.
    folder.Remove();
    AnswerDialog(answer);
    std::fprintf(stderr, "[answered]\n");
    gui::testing::Post([] { Form1->MenuItem3->Click(); });
  });
  gui::testing::Post([] {
    std::filesystem::remove("share/english");
    gui::testing::Type(*Form1->Edit1, "a");
  });
  const int exit_code = RunProgram();
  std::fprintf(stderr, "[ended]\n");
  std::exit(exit_code == 0 ? 7 : exit_code);
}

TEST(ProgramDeathTest, CancelOnTheErrorDialogEndsTheProgramWithExitCodeZero) {
  TempFolder folder;
  EXPECT_EXIT(FailALookupAndAnswer(folder, Answer::kCancel), ::testing::ExitedWithCode(0),
              "\\[error dialog: app_test / " + gui::ErrorDialogText("File not found") + "\\]");
}

TEST(ProgramDeathTest, OkOnTheErrorDialogGoesOnUntilExit) {
  // 7 stands for the program's own exit code 0 after it ran to its end.
  TempFolder folder;
  EXPECT_EXIT(FailALookupAndAnswer(folder, Answer::kOk), ::testing::ExitedWithCode(7),
              "\\[answered\\]" + kLater + "\\[ended\\]");
}
#endif  // _WIN32

}  // namespace
}  // namespace vorbix::testing
