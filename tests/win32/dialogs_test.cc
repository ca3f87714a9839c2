// The message box and the standard error dialog on the Win32 backend.
#include <stdexcept>
#include <vector>

#include "app/main.h"
#include "gui/error_text.h"
#include "gui/testing.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::win32_test {
namespace {

using gui::testing::Answer;
using gui::testing::AnswerDialog;
using gui::testing::LoopDeadline;
using gui::testing::Modal;
using gui::testing::ModalWatch;

using DialogsTest = ProgramTest;

TEST_F(DialogsTest, AMissingListIsReportedInAMessageBoxCaptionedWithTheProgramsName) {
  // The title is the executable's name without its folder and ".exe".
  EXPECT_EQ(application_.Title(), "win32_backend_test");
  const ModalWatch watch([&](const Modal& modal) {
    EXPECT_EQ(modal.kind, Modal::Kind::kMessageBox);
    EXPECT_EQ(modal.caption, "win32_backend_test");
    EXPECT_EQ(modal.text, "English or Turkish files can not find!");
    AnswerDialog(Answer::kOk);
  });
  Start();
  EXPECT_TRUE(watch.Seen());
  EXPECT_TRUE(application_.Terminated());
  // The window is still shown for the loop's one pass.
  const LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_TRUE(Form1->Visible());
}

// This file sees windows.h, whose MessageBox is a macro: the plain message
// box must still be the one that gui/application.cc defines, not a member
// renamed on the way (which would not link).
TEST_F(DialogsTest, ThePlainMessageBoxIsReachableWhereWindowsHIsIncluded) {
  application_.Initialize();
  const ModalWatch watch([&](const Modal& modal) {
    EXPECT_EQ(modal.kind, Modal::Kind::kMessageBox);
    EXPECT_EQ(modal.text, "Ready");
    AnswerDialog(Answer::kOk);
  });
  application_.ShowMessage("Ready");
  EXPECT_TRUE(watch.Seen());
}

TEST_F(DialogsTest, OkOnTheErrorDialogGoesOn) {
  application_.Initialize();
  const ModalWatch watch([&](const Modal& modal) {
    EXPECT_EQ(modal.kind, Modal::Kind::kErrorDialog);
    EXPECT_EQ(modal.caption, "win32_backend_test");
    EXPECT_EQ(modal.text, gui::ErrorDialogText("File not found"));
    EXPECT_EQ(modal.text,
              "File not found.\n\nPress OK to ignore and risk data corruption.\n"
              "Press Cancel to kill the program.");
    AnswerDialog(Answer::kOk);
  });
  EXPECT_FALSE(application_.Guard([] { throw std::runtime_error("File not found"); }));
  EXPECT_TRUE(watch.Seen());
  EXPECT_FALSE(application_.Terminated());
}

// Cancel, Escape and the close box end the program at once, with exit code 0.
TEST_F(DialogsTest, EveryOtherAnswerToTheErrorDialogEndsTheProgramWithExitCodeZero) {
  for (const Answer answer : {Answer::kCancel, Answer::kEscape, Answer::kClose}) {
    SCOPED_TRACE(static_cast<int>(answer));
    EXPECT_EXIT(
        {
          application_.Initialize();
          const ModalWatch watch([answer](const Modal&) { AnswerDialog(answer); });
          application_.Guard([] { throw std::runtime_error("Boom"); });
          std::exit(3);  // not reached: the dialog's answer ends the program
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace vorbix::win32_test
