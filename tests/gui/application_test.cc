// The application object: creating forms, the message loop, termination,
// close requests and modal runs.
#include "gui/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gui/testing.h"
#include "tests/gui/test_form.h"
#include "tests/support/gui_hooks.h"

namespace vorbix::testing {
namespace {

// Exercises form creation, the message loop and modal runs through one application per test.
// Callbacks go into the shared Script() before the form or run that needs them, because CreateForm
// fires on_create before it returns. Work for the main loop is queued with Post ahead of Run,
// which with a main form returns only after termination is requested. Modal tests set up a
// ModalWatch before ShowModal, since that call does not return until the run has ended.
class ApplicationTest : public FreshApplicationTest {
 protected:
  TestForm* CreateTestForm() {
    TestForm* form = nullptr;
    Script().reference = &form;
    application_.CreateForm(form);
    // The script holds the address of the local `form`, which dies on return, so it must be
    // cleared here.
    Script().reference = nullptr;
    return form;
  }
};

// Holds only while the test binary is itself called gui_test; renaming the build target breaks it.
TEST_F(ApplicationTest, TitleIsTheExecutableName) { EXPECT_EQ(application_.Title(), "gui_test"); }

TEST_F(ApplicationTest, CreateFormSetsTheReferenceFirstAndTheFirstFormBecomesMain) {
  bool created = false;
  Script().on_create = [&](gui::Form&) { created = true; };
  TestForm* first = CreateTestForm();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Script().reference_set_at_layout);
  EXPECT_TRUE(Script().reference_set_at_create);
  EXPECT_TRUE(created);
  EXPECT_EQ(application_.MainForm(), first);
  // Creation alone leaves even the main form hidden; it is Run that shows it.
  EXPECT_FALSE(first->Visible());
  EXPECT_EQ(&first->Owner(), &application_);
  EXPECT_EQ(first->Caption(), "Test form");
  EXPECT_EQ(first->ClientSize(), (gui::Size{200, 100}));

  TestForm* second = CreateTestForm();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(application_.MainForm(), first);
}

TEST_F(ApplicationTest, AFormWhoseLayoutFailsIsNotKept) {
  Script().layout_throws = true;
  TestForm* form = nullptr;
  Script().reference = &form;
  EXPECT_THROW(application_.CreateForm(form), std::runtime_error);
  EXPECT_TRUE(Script().reference_set_at_layout);
  // The reference was already set while the layout was being read, so null here means CreateForm
  // took it back when the exception passed through. The caller is not left with a pointer to a
  // form that was not kept.
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(application_.MainForm(), nullptr);
}

// A form whose layout the program does not carry.
class FormWithoutLayout : public gui::Form {
 public:
  FormWithoutLayout() : gui::Form("TNOSUCHFORM") {}

 protected:
  // Does nothing, so the failure has to come from looking up the stored layout by name and not
  // from reading controls.
  void ReadLayout() override {}
};

TEST_F(ApplicationTest, AFormWithoutAStoredLayoutIsNotCreated) {
  FormWithoutLayout* form = nullptr;
  try {
    application_.CreateForm(form);
    ADD_FAILURE() << "created without a layout";
  } catch (const std::runtime_error& error) {
    // Only the layout's name is looked for, so the rest of the message may change freely.
    EXPECT_NE(std::string(error.what()).find("TNOSUCHFORM"), std::string::npos) << error.what();
  }
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(application_.MainForm(), nullptr);
}

TEST_F(ApplicationTest, FindNamesTheLayoutAndTheControlItLacks) {
  TestForm* form = CreateTestForm();
  EXPECT_EQ(form->Find<gui::Edit>("Edit1"), form->Edit1);
  for (const char* name : {"Edit2", "ClientArea"}) {
    try {
      form->Find<gui::Edit>(name);
      ADD_FAILURE() << "found " << name;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("Layout TTESTFORM has no control ") + name + " of the expected class");
    }
  }
  // The name exists but the class differs: Find has to match both, or the caller would get a
  // pointer of the wrong type.
  EXPECT_THROW(form->Find<gui::Memo>("Edit1"), std::runtime_error) << "an edit is no memo";
}

TEST_F(ApplicationTest, CreateFormNeedsAnInitialisedApplication) {
  gui::Application fresh;
  TestForm* form = nullptr;
  EXPECT_THROW(fresh.CreateForm(form), std::logic_error);
  EXPECT_EQ(form, nullptr);
}

TEST_F(ApplicationTest, TerminationDuringStartUpStillShowsTheWindowForOnePass) {
  // The request arrives inside CreateForm, before Run has started.
  Script().on_create = [](gui::Form& form) { form.Owner().RequestTermination(); };
  TestForm* form = CreateTestForm();
  bool shown_in_the_pass = false;
  // Queued before Run, so it falls into the single pass. The flag stays false if the window was
  // not shown or if the pass never dispatched the message.
  Post([&] { shown_in_the_pass = form->Visible(); });
  LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_TRUE(shown_in_the_pass);
  // Ending the loop hides nothing: the window goes with the program.
  EXPECT_TRUE(form->Visible());
}

TEST_F(ApplicationTest, MessagesWaitingWhenTerminationIsRequestedAreStillDispatched) {
  TestForm* form = CreateTestForm();
  std::vector<std::string> ran;
  // Posted from inside the loop: the first asks to end, the others are
  // waiting with it and belong to the same pass.
  Post([&] {
    Post([&] {
      ran.push_back("first");
      application_.RequestTermination();
      // Asking twice must have the same effect as asking once.
      application_.RequestTermination();
    });
    Post([&] { ran.push_back("second"); });
    Post([&] { ran.push_back("third"); });
  });
  LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(application_.Terminated());
  EXPECT_TRUE(form->Visible());
}

TEST_F(ApplicationTest, RunWithoutAMainFormReturnsAtOnce) {
  application_.Run();
  // Returning early for want of a main form does not count as a termination request.
  EXPECT_FALSE(application_.Terminated());
}

TEST_F(ApplicationTest, CloseRequestToTheMainFormRunsTheHandlerThenTerminates) {
  std::vector<gui::CloseAction> seen;
  Script().on_close = [&](gui::CloseAction& action) {
    seen.push_back(action);
    EXPECT_FALSE(application_.Terminated()) << "the handler runs before the close action";
  };
  TestForm* form = CreateTestForm();
  Post([form] { form->Close(); });
  LoopDeadline deadline(application_);
  application_.Run();
  // The action reaches the handler already set to kTerminate, the main form's default. This
  // handler leaves it alone, so the loop ends.
  EXPECT_EQ(seen, std::vector<gui::CloseAction>{gui::CloseAction::kTerminate});
  EXPECT_TRUE(form->Visible());
}

TEST_F(ApplicationTest, AMainFormWhoseHandlerRefusesStaysAndTheLoopGoesOn) {
  Script().on_close = [](gui::CloseAction& action) { action = gui::CloseAction::kNone; };
  TestForm* form = CreateTestForm();
  // Starts as true so that the test also fails if the posted callback never runs.
  bool terminated_after_close = true;
  Post([&] {
    form->Close();
    terminated_after_close = application_.Terminated();
    // The refused close leaves the loop running, so Run needs this explicit request to return.
    application_.RequestTermination();
  });
  LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_FALSE(terminated_after_close);
  EXPECT_TRUE(form->Visible());
}

class ModalTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // The order matters: the first form created becomes the main form, which leaves the second as
    // an ordinary one to run modally.
    main_form_ = CreateTestForm();
    dialog_ = CreateTestForm();
  }
  TestForm* main_form_ = nullptr;
  TestForm* dialog_ = nullptr;
};

TEST_F(ModalTest, EndsWhenTheModalResultIsSetAndHidesTheForm) {
  ModalWatch watch([this](const Modal& modal) {
    EXPECT_EQ(modal.kind, Modal::Kind::kForm);
    EXPECT_EQ(modal.form, dialog_);
    EXPECT_TRUE(dialog_->IsShownModally());
    EXPECT_TRUE(dialog_->Visible());
    dialog_->SetModalResult(gui::kModalOk);
  });
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalOk);
  // Without this check the expectations inside the callback could be skipped unnoticed.
  EXPECT_TRUE(watch.Seen());
  EXPECT_FALSE(dialog_->Visible());
  EXPECT_FALSE(dialog_->IsShownModally());

  // The same form can run again, and any result other than 0 ends it.
  ModalWatch again([this](const Modal&) { dialog_->SetModalResult(7); });
  EXPECT_EQ(application_.ShowModal(*dialog_), 7);
}

TEST_F(ModalTest, HandlersRunInsideTheModalRun) {
  // The modal run is a real message loop: typing into the dialog reaches
  // its handler, which may end the run.
  Script().on_edit = [this](const std::string& text) {
    // Only the complete text ends the run; a call with a part such as "do" would leave it going.
    if (text == "done") dialog_->SetModalResult(gui::kModalOk);
  };
  ModalWatch watch([this](const Modal&) { gui::testing::Type(*dialog_->Edit1, "done"); });
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalOk);
}

TEST_F(ModalTest, CloseRequestCancelsWithoutTheCloseHandler) {
  bool close_handler_ran = false;
  Script().on_close = [&](gui::CloseAction&) { close_handler_ran = true; };
  // The same Close that runs the handler and terminates on the main form only cancels here, and
  // the application goes on.
  ModalWatch watch([this](const Modal&) { dialog_->Close(); });
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalCancel);
  EXPECT_FALSE(close_handler_ran);
  EXPECT_FALSE(dialog_->Visible());
  EXPECT_FALSE(application_.Terminated());
}

TEST_F(ModalTest, TerminationEndsTheRunAsCancelled) {
  ModalWatch watch([this](const Modal&) { application_.RequestTermination(); });
  // No modal result was set, so the run itself has to supply kModalCancel.
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalCancel);
  EXPECT_FALSE(dialog_->Visible());
  // A modal run started after the request ends at once.
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalCancel);
}

}  // namespace
}  // namespace vorbix::testing
