// The exception boundary with its standard error dialog, and the plain
// message box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/application.h"
#include "gui/error_text.h"
#include "gui/testing.h"
#include "tests/gui/test_form.h"
#include "tests/support/gui_hooks.h"

namespace vorbix::testing {
namespace {

using ExceptionBoundaryTest = FreshApplicationTest;

TEST_F(ExceptionBoundaryTest, ShowsTheStandardErrorDialogAndOkGoesOn) {
  // The handler's steps: the dialog comes once the step that fails has
  // thrown, and the steps after it never run.
  std::vector<std::string> steps;
  // Records the name before it throws, so the failing step is in the list too.
  const auto step = [&steps](const std::string& name, bool fails) {
    steps.push_back(name);
    if (fails) throw std::runtime_error("<b>Access denied</b>");
  };
  Modal seen{};
  std::vector<std::string> steps_at_dialog;
  ModalWatch watch([&](const Modal& modal) {
    seen = modal;
    // A copy taken while the dialog is up. It has to equal the final list, so nothing may run
    // between the dialog and the return of Guard.
    steps_at_dialog = steps;
    AnswerDialog(Answer::kOk);
  });
  // Guard returns false when the callable threw and true when it ran to its end, as the second
  // call below shows.
  const bool completed = application_.Guard([&] {
    step("first", false);
    step("failing", true);
    step("rest", false);
  });
  EXPECT_TRUE(watch.Seen());
  EXPECT_FALSE(completed);
  EXPECT_FALSE(application_.Terminated()) << "OK goes on";
  const std::vector<std::string> up_to_the_failure{"first", "failing"};
  EXPECT_EQ(steps, up_to_the_failure);
  EXPECT_EQ(steps_at_dialog, up_to_the_failure);
  EXPECT_EQ(seen.kind, Modal::Kind::kErrorDialog);
  EXPECT_EQ(seen.caption, "gui_test");
  // The tags stay in the expected text as plain characters, so a dialog that rendered or stripped
  // them would not match.
  EXPECT_EQ(seen.text, gui::ErrorDialogText("<b>Access denied</b>"));

  // Nothing is left over: the next handler runs as usual.
  bool ran = false;
  EXPECT_TRUE(application_.Guard([&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST_F(ExceptionBoundaryTest, AnythingThrownIsCaught) {
  std::string text;
  ModalWatch watch([&](const Modal& modal) {
    text = modal.text;
    AnswerDialog(Answer::kOk);
  });
  // An int carries no message and is no std::exception, so the boundary has to put its own
  // "Unknown error" in place of one.
  EXPECT_FALSE(application_.Guard([] { throw 42; }));
  EXPECT_EQ(text, gui::ErrorDialogText("Unknown error"));
}

TEST_F(ExceptionBoundaryTest, HandlersWiredByTheFormRunInsideTheBoundary) {
  TestForm* form = nullptr;
  application_.CreateForm(form);
  std::vector<std::string> handled;
  Script().on_edit = [&](const std::string& text) {
    // Throws before the push_back, so "boom" never gets into handled and the final list holds
    // "fine" alone.
    if (text == "boom") throw std::runtime_error("Handler failed");
    handled.push_back(text);
  };
  std::string shown;
  ModalWatch watch([&](const Modal& modal) {
    shown = modal.text;
    AnswerDialog(Answer::kOk);
  });
  form->Edit1->SetText("boom");
  EXPECT_EQ(shown, gui::ErrorDialogText("Handler failed"));
  // The same handler runs again after its failure, so the boundary leaves the wiring in place.
  form->Edit1->SetText("fine");
  EXPECT_EQ(handled, std::vector<std::string>{"fine"});
}

TEST_F(ExceptionBoundaryTest, AnExceptionInTheCreateHandlerDoesNotStopCreation) {
  // Set before CreateForm, because the create handler runs during that call.
  Script().on_create = [](gui::Form&) { throw std::runtime_error("Create failed"); };
  ModalWatch watch([](const Modal&) { AnswerDialog(Answer::kOk); });
  TestForm* form = nullptr;
  application_.CreateForm(form);
  EXPECT_TRUE(watch.Seen());
  // Stops here on null: otherwise a null form would equal a null MainForm() and the next check
  // would prove nothing.
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(application_.MainForm(), form);
}

// Raises an error and lets `dismiss` answer the dialog; the process must end
// inside, so reaching the end is a failure of its own.
[[noreturn]] void FailAndDismiss(const std::function<void(gui::Application&)>& dismiss) {
  // EXPECT_EXIT runs this body in a child process, so its application and its exit leave the test
  // process untouched.
  gui::Application application;
  application.Initialize();
  ModalWatch watch([&](const Modal&) { dismiss(application); });
  application.Guard([] { throw std::runtime_error("Disk on fire"); });
  // Reached only when Guard returns. The code 3 differs from the 0 and 1 that the other endings
  // are expected to give, so the tests can tell them apart.
  std::exit(3);
}

TEST(ErrorDialogDeathTest, CancelEscapeAndClosingEndTheProgramWithExitCodeZero) {
  for (const Answer answer : {Answer::kCancel, Answer::kEscape, Answer::kClose}) {
    EXPECT_EXIT(FailAndDismiss([answer](gui::Application&) { AnswerDialog(answer); }),
                ::testing::ExitedWithCode(0), "");
  }
}

TEST(ErrorDialogDeathTest, OkGoesOn) {
  EXPECT_EXIT(FailAndDismiss([](gui::Application&) { AnswerDialog(Answer::kOk); }),
              ::testing::ExitedWithCode(3), "");
}

TEST(ErrorDialogDeathTest, AnExceptionWhileTheDialogIsShownEndsTheProgram) {
  EXPECT_EXIT(FailAndDismiss([](gui::Application& application) {
                // Runs inside the watch, while the first dialog is still open. This second error
                // must end the process with code 1, and the last argument of EXPECT_EXIT is
                // matched against what the child wrote to stderr.
                application.Guard([] { throw std::runtime_error("Second failure"); });
              }),
              ::testing::ExitedWithCode(1), "gui_test: Second failure");
}

TEST_F(ExceptionBoundaryTest, MessageBoxShowsItsTextWithItsTitleAndWaits) {
  Modal seen{};
  bool dismissed = false;
  ModalWatch watch([&](const Modal& modal) {
    seen = modal;
    dismissed = true;
    AnswerDialog(Answer::kOk);
  });
  application_.ShowMessage("<i>Not found</i>");
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(seen.kind, Modal::Kind::kMessageBox);
  EXPECT_EQ(seen.caption, "gui_test");
  // Compared as given: a message box adds no full stop and no closing lines, unlike the error
  // dialog.
  EXPECT_EQ(seen.text, "<i>Not found</i>");
}

}  // namespace
}  // namespace vorbix::testing
