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

// Runs the program from a folder that holds the lists named in `lists`,
// answering its message box with OK; ends the process with the program's
// exit code.
[[noreturn]] void StartUpWith(const std::vector<std::string>& lists) {
  TempFolder folder;
  for (const std::string& list : lists) folder.Write(list, "apple\n");
  ShowReporter reporter;
  qApp->installEventFilter(&reporter);
  ModalWatch watch([](QWidget* modal) {
    Report("message", modal);
    ClickMessageBoxButton(modal, QMessageBox::Ok);
  });
  const int exit_code = RunProgram();
  std::fprintf(stderr, "[ended; lists open: %d %d]\n", EnglishFile.IsOpen(), TurkishFile.IsOpen());
  std::exit(exit_code);
}

TEST(ProgramDeathTest, StartUpWithAListMissingReportsItShowsTheWindowAndEnds) {
  // Qt's own warnings may come in between.
  const std::string expected =
      "\\[message: app_test / English or Turkish files can not find!\\].*"
      "\\[window shown\\].*"
      "\\[ended; lists open: 0 0\\]";
  EXPECT_EXIT(StartUpWith({}), ::testing::ExitedWithCode(0), expected);
  EXPECT_EXIT(StartUpWith({"share/english"}), ::testing::ExitedWithCode(0), expected);
  EXPECT_EXIT(StartUpWith({"share/turkish"}), ::testing::ExitedWithCode(0), expected);
}

// Runs the program with both lists, removes the English list, types a
// letter and answers the error dialog with `button`; then chooses Exit.
[[noreturn]] void FailALookupAndAnswer(QMessageBox::StandardButton button) {
  TempFolder folder;
  folder.Write("share/english", "apple\n");
  folder.Write("share/turkish", "elma\n");
  ModalWatch watch([button](QWidget* modal) {
    Report("error", modal);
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
  EXPECT_EXIT(FailALookupAndAnswer(QMessageBox::Cancel), ::testing::ExitedWithCode(0),
              "\\[error: app_test / File not found.\n\nPress OK to ignore and risk data "
              "corruption.\nPress Cancel to kill the program.\\]");
}

TEST(ProgramDeathTest, OkOnTheErrorDialogGoesOnUntilExit) {
  // 7 stands for the program's own exit code 0 after it ran to its end.
  EXPECT_EXIT(FailALookupAndAnswer(QMessageBox::Ok), ::testing::ExitedWithCode(7),
              "\\[answered\\].*\\[ended\\]");
}

}  // namespace
}  // namespace vorbix::testing
