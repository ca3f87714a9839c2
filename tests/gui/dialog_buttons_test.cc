// Buttons that end a modal run: the layout's modal results, clicks, and
// close requests while a form is modal.
#include <gtest/gtest.h>

#include <string>

#include "gui/application.h"
#include "gui/form.h"
#include "gui/testing.h"
#include "tests/gui/test_form.h"
#include "tests/support/gui_hooks.h"

namespace vorbix::testing {
namespace {

// Adds nothing to its base, which supplies the application_, main_form_ and dialog_ that the tests
// share.
class DialogButtonsTest : public FormAndDialogTest {};

TEST_F(DialogButtonsTest, TheLayoutGivesTheButtonsTheirValues) {
  struct Button {
    gui::BitBtn* button;
    const char* caption;
    gui::ModalResult result;
    gui::BitBtn::Kind kind;
    bool is_default;
  };
  const Button buttons[] = {
      {dialog_->OkButton, "&OK", 1, gui::BitBtn::Kind::kOk, true},
      {dialog_->RetryButton, "&Retry", 4, gui::BitBtn::Kind::kCustom, false},
      {dialog_->HelpButton, "&Help", gui::kModalNone, gui::BitBtn::Kind::kCustom, false},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(b.button->Caption(), b.caption);
    EXPECT_EQ(b.button->GetModalResult(), b.result);
    EXPECT_EQ(b.button->GetKind(), b.kind);
    EXPECT_EQ(b.button->IsDefault(), b.is_default);
  }
}

TEST_F(DialogButtonsTest, AClickSetsTheButtonsModalResult) {
  struct Case {
    const char* what;
    // A pointer to member lets a row name a button without an object; dialog_->*c.button resolves
    // it on each pass.
    gui::BitBtn* TestDialog::*button;
    gui::ModalResult result;  // 0: the run goes on
  };
  const Case cases[] = {
      {"OK", &TestDialog::OkButton, 1},
      {"Retry", &TestDialog::RetryButton, 4},
      {"Help, a button without a result", &TestDialog::HelpButton, gui::kModalNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gui::BitBtn& button = *(dialog_->*c.button);
    ClickCounter clicks(button);
    // No row expects -1, so a watch that never ran shows up as a mismatch and cannot pass for
    // kModalNone.
    gui::ModalResult after_click = -1;
    ModalWatch watch([&](const Modal&) {
      button.Click();
      after_click = dialog_->GetModalResult();
      // Help sets no result, so the modal run would go on. The watch ends it with 99, which no
      // button uses, and ShowModal must then return 99.
      if (after_click == gui::kModalNone) dialog_->SetModalResult(99);
    });
    const gui::ModalResult returned = application_.ShowModal(*dialog_);
    EXPECT_EQ(clicks.Clicks(), 1);
    EXPECT_EQ(after_click, c.result);
    EXPECT_EQ(returned, c.result == gui::kModalNone ? 99 : c.result);
  }
}

TEST_F(DialogButtonsTest, CloseRequestToTheApplicationCancelsTheModalRunAndReachesTheMainForm) {
  int main_closes = 0;
  Script().on_close = [&](gui::CloseAction&) { ++main_closes; };
  ModalWatch watch([this](const Modal&) { gui::testing::CloseAll(application_); });
  bool main_shown = false;
  // Posted before Run(), so the closure runs inside the message loop. It reads Visible() before
  // ShowModal blocks, which shows that the main form was up before the dialog.
  gui::testing::Post([&] {
    main_shown = main_form_->Visible();
    EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalCancel);
  });
  gui::testing::LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_TRUE(main_shown);
  EXPECT_FALSE(dialog_->Visible());
  // One request does both jobs: it cancels the dialog's run and still reaches the main form,
  // exactly once.
  EXPECT_EQ(main_closes, 1);
  EXPECT_TRUE(application_.Terminated()) << "the main form's close action";
  EXPECT_TRUE(main_form_->Visible());
}

}  // namespace
}  // namespace vorbix::testing
