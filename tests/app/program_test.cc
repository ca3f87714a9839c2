// The whole program, each run in a process of its own: start-up without
// the lists, and the error dialog's answers on a lookup that fails.
#include "app/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/main.h"
#include "tests/gui/modal_watch.h"
#include "tests/support/temp_folder.h"

namespace vorbix::testing {
namespace {

// Tells on standard error when the main window is shown, so that the order
// of what the user sees can be checked from outside the process.
class ShowReporter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == "Form1") {
      std::fprintf(stderr, "[window shown]\n");
    }
    return false;
  }
};

void Report(const char* what, QWidget* modal) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  std::fprintf(stderr, "[%s: %s / %s]\n", what, qPrintable(modal->windowTitle()),
               box != nullptr ? qPrintable(box->text()) : "not a message box");
}

// Runs the program from `folder` (the current folder, made by the test's own
// process so that it is removed after this one ends) with the lists named in
// `lists`, answering its message box with OK; ends the process with the
// program's exit code.
[[noreturn]] void StartUpWith(const TempFolder& folder, const std::vector<std::string>& lists) {
  for (const std::string& list : lists) folder.Write(list, "apple\n");
  ShowReporter reporter;
  qApp->installEventFilter(&reporter);
  ModalWatch watch([](QWidget* modal) {
    Report("message", modal);
    ClickMessageBoxButton(modal, QMessageBox::Ok);
  });
  const int exit_code = RunProgram();
  std::fprintf(stderr, "[ended; lists open: %d %d]\n", EnglishFile.IsOpen(), TurkishFile.IsOpen());
  folder.Remove();
  std::exit(exit_code);
}

TEST(ProgramDeathTest, StartUpWithAListMissingReportsItShowsTheWindowAndEnds) {
  // Qt's own warnings may come in between.
  const std::string expected =
      "\\[message: app_test / English or Turkish files can not find!\\].*"
      "\\[window shown\\].*"
      "\\[ended; lists open: 0 0\\]";
  for (const std::vector<std::string>& lists :
       {std::vector<std::string>{}, std::vector<std::string>{"share/english"},
        std::vector<std::string>{"share/turkish"}}) {
    TempFolder folder;
    EXPECT_EXIT(StartUpWith(folder, lists), ::testing::ExitedWithCode(0), expected);
  }
}

// Runs the program in `folder` with both lists, removes the English list,
// types a letter and answers the error dialog with `button`; then chooses
// Exit.
[[noreturn]] void FailALookupAndAnswer(const TempFolder& folder,
                                       QMessageBox::StandardButton button) {
  folder.Write("share/english", "apple\n");
  folder.Write("share/turkish", "elma\n");
  ModalWatch watch([button, &folder](QWidget* modal) {
    Report("error", modal);
    // Cancel ends the process on the spot: clean up before answering.
    folder.Remove();
    ClickMessageBoxButton(modal, button);
    std::fprintf(stderr, "[answered]\n");
    QTimer::singleShot(0, [] { Form1->MenuItem3->trigger(); });
  });
  QTimer::singleShot(0, [] {
    std::filesystem::remove("share/english");
    QTest::keyClicks(Form1->Edit1, "a");
  });
  const int exit_code = RunProgram();
  std::fprintf(stderr, "[ended]\n");
  std::exit(exit_code == 0 ? 7 : exit_code);
}

TEST(ProgramDeathTest, CancelOnTheErrorDialogEndsTheProgramWithExitCodeZero) {
  TempFolder folder;
  EXPECT_EXIT(FailALookupAndAnswer(folder, QMessageBox::Cancel), ::testing::ExitedWithCode(0),
              "\\[error: app_test / File not found.\n\nPress OK to ignore and risk data "
              "corruption.\nPress Cancel to kill the program.\\]");
}

TEST(ProgramDeathTest, OkOnTheErrorDialogGoesOnUntilExit) {
  // 7 stands for the program's own exit code 0 after it ran to its end.
  TempFolder folder;
  EXPECT_EXIT(FailALookupAndAnswer(folder, QMessageBox::Ok), ::testing::ExitedWithCode(7),
              "\\[answered\\].*\\[ended\\]");
}

}  // namespace
}  // namespace vorbix::testing
