// The message box on the Win32 backend, captioned with the program's name
// as Windows gives it. The error dialog's words and answers are the
// backend-neutral tests' (gui_test's exception boundary and error dialog
// tests, which run here too).

#include "app/main.h"
#include "gui/testing.h"
#include "tests/support/gui_hooks.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::testing::win32_test {
namespace {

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

}  // namespace
}  // namespace vorbix::testing::win32_test
