// The application object: creating forms, the message loop, termination,
// close requests and modal runs.
#include "gui/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/desktop_position.h"
#include "tests/gui/modal_watch.h"
#include "tests/gui/test_form.h"

namespace vorbix::testing {
namespace {

// Counts the show events that reach a widget.
class ShowCounter : public QObject {
 public:
  int shows = 0;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Script() = TestFormScript();
    application_.Initialize();
  }
  void TearDown() override { Script() = TestFormScript(); }

  TestForm* CreateTestForm() {
    TestForm* form = nullptr;
    Script().reference = &form;
    application_.CreateForm(form);
    Script().reference = nullptr;
    return form;
  }

  gui::Application application_;
};

TEST_F(ApplicationTest, TitleIsTheExecutableName) { EXPECT_EQ(application_.Title(), "gui_test"); }

TEST_F(ApplicationTest, InitialiseTakesUpTheApplicationIcon) {
  // This test program carries the icon in two sizes (icons.qrc).
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

TEST_F(ApplicationTest, CreateFormSetsTheReferenceFirstAndTheFirstFormBecomesMain) {
  bool created = false;
  Script().on_create = [&](gui::Form&) { created = true; };
  TestForm* first = CreateTestForm();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Script().reference_set_at_layout);
  EXPECT_TRUE(Script().reference_set_at_create);
  EXPECT_TRUE(created);
  EXPECT_EQ(application_.MainForm(), first);
  EXPECT_TRUE(first->testAttribute(Qt::WA_WState_Created)) << "no native window yet";
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(&first->Owner(), &application_);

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
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(application_.MainForm(), nullptr);
}

TEST_F(ApplicationTest, CreateFormNeedsAnInitialisedApplication) {
  gui::Application fresh;
  TestForm* form = nullptr;
  EXPECT_THROW(fresh.CreateForm(form), std::logic_error);
  EXPECT_EQ(form, nullptr);
}

TEST_F(ApplicationTest, TerminationDuringStartUpStillShowsTheWindowForOnePass) {
  Script().on_create = [](gui::Form& form) { form.Owner().RequestTermination(); };
  TestForm* form = CreateTestForm();
  ShowCounter counter;
  form->installEventFilter(&counter);
  LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_EQ(counter.shows, 1);
  // Ending the loop hides nothing: the window goes with the program.
  EXPECT_TRUE(form->isVisible());
  form->removeEventFilter(&counter);
}

TEST_F(ApplicationTest, RunPlacesTheMainFormByThePositionRule) {
  Script().on_create = [](gui::Form& form) { form.Owner().RequestTermination(); };
  TestForm* form = CreateTestForm();
  application_.Run();
  EXPECT_EQ(form->pos(), gui::DesktopCentredPosition(form->size()));
  EXPECT_EQ(form->centralWidget()->size(), QSize(200, 100));
}

TEST_F(ApplicationTest, MessagesWaitingWhenTerminationIsRequestedAreStillDispatched) {
  TestForm* form = CreateTestForm();
  std::vector<std::string> ran;
  // Posted while the loop is waiting: the first asks to end, the others are
  // waiting with it and belong to the same pass.
  QTimer::singleShot(30, form, [&] {
    QTimer::singleShot(0, form, [&] {
      ran.push_back("first");
      application_.RequestTermination();
      application_.RequestTermination();
    });
    QTimer::singleShot(0, form, [&] { ran.push_back("second"); });
    QTimer::singleShot(0, form, [&] { ran.push_back("third"); });
  });
  LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(application_.Terminated());
  EXPECT_TRUE(form->isVisible());
}

TEST_F(ApplicationTest, RunWithoutAMainFormReturnsAtOnce) {
  application_.Run();
  EXPECT_FALSE(application_.Terminated());
}

TEST_F(ApplicationTest, CloseRequestToTheMainFormRunsTheHandlerThenTerminates) {
  std::vector<gui::CloseAction> seen;
  Script().on_close = [&](gui::CloseAction& action) {
    seen.push_back(action);
    EXPECT_FALSE(application_.Terminated()) << "the handler runs before the close action";
  };
  TestForm* form = CreateTestForm();
  QTimer::singleShot(30, form, [form] { form->close(); });
  LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_EQ(seen, std::vector<gui::CloseAction>{gui::CloseAction::kTerminate});
  EXPECT_TRUE(form->isVisible());
}

TEST_F(ApplicationTest, CloseActionsOfTheHandlerAreCarriedOut) {
  TestForm* main_form = CreateTestForm();
  TestForm* other = CreateTestForm();
  main_form->show();
  other->show();

  // Another form is hidden by default.
  other->close();
  EXPECT_FALSE(other->isVisible());
  EXPECT_FALSE(application_.Terminated());

  // A handler that refuses keeps the main form as it is.
  Script().on_close = [](gui::CloseAction& action) { action = gui::CloseAction::kNone; };
  main_form->close();
  EXPECT_TRUE(main_form->isVisible());
  EXPECT_FALSE(application_.Terminated());
}

class ModalTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    main_form_ = CreateTestForm();
    dialog_ = CreateTestForm();
    main_form_->show();
  }
  TestForm* main_form_ = nullptr;
  TestForm* dialog_ = nullptr;
};

TEST_F(ModalTest, EndsWhenTheModalResultIsSetAndHidesTheForm) {
  ModalWatch watch([this](QWidget* modal) {
    EXPECT_EQ(modal, dialog_);
    EXPECT_TRUE(dialog_->IsShownModally());
    EXPECT_EQ(dialog_->pos(), gui::DesktopCentredPosition(dialog_->size()));
    dialog_->SetModalResult(gui::kModalOk);
  });
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalOk);
  EXPECT_TRUE(watch.Seen());
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_FALSE(dialog_->IsShownModally());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(main_form_->isVisible());

  // The same form can run again, and any result other than 0 ends it.
  ModalWatch again([this](QWidget*) { dialog_->SetModalResult(7); });
  EXPECT_EQ(application_.ShowModal(*dialog_), 7);
}

TEST_F(ModalTest, HandlersRunInsideTheModalRun) {
  // The modal run is a real message loop: a change in the dialog reaches
  // its handler, which may end the run.
  Script().on_edit = [this](const QString& text) {
    if (text == "done") dialog_->SetModalResult(gui::kModalOk);
  };
  ModalWatch watch([this](QWidget*) { dialog_->edit->setText("done"); });
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalOk);
}

TEST_F(ModalTest, CloseRequestCancelsWithoutTheCloseHandler) {
  bool close_handler_ran = false;
  Script().on_close = [&](gui::CloseAction&) { close_handler_ran = true; };
  ModalWatch watch([this](QWidget*) { dialog_->close(); });
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalCancel);
  EXPECT_FALSE(close_handler_ran);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_FALSE(application_.Terminated());
}

TEST_F(ModalTest, TerminationEndsTheRunAsCancelled) {
  ModalWatch watch([this](QWidget*) { application_.RequestTermination(); });
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalCancel);
  EXPECT_FALSE(dialog_->isVisible());
  // A modal run started after the request ends at once.
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalCancel);
}

}  // namespace
}  // namespace vorbix::testing
