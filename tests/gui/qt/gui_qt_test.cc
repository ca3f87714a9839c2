// What only the Qt backend shows: the application icon, native windows,
// window flags and places on the offscreen screen, the keyboard of a dialog
// as Qt delivers it, the OK glyph, the look of the dialogs, and the layout
// properties that Qt Designer stores and the backend checks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <string>

#include "gui/application.h"
#include "gui/qt/native.h"
#include "gui/testing.h"
#include "tests/gui/qt/centred_place.h"
#include "tests/gui/qt/key_clicks.h"
#include "tests/gui/test_form.h"
#include "tests/support/gui_hooks.h"

namespace vorbix::testing {
namespace {

using gui::qt::WidgetOf;
using gui::qt::WindowOf;

// Checks the backend's results on the Qt side: WindowOf and WidgetOf fetch the Qt objects behind
// the forms and controls, and Qt's own state is compared with what the layouts ask for. Each test
// starts with a fresh application whose main form and dialog the fixture has already created, in
// that order. A modal call blocks, so its checks sit in the callback of a ModalWatch set up before
// the call, and that callback must see to it that the dialog ends.
class QtBackendTest : public FormAndDialogTest {};

TEST_F(QtBackendTest, InitialiseTakesUpTheApplicationIcon) {
  // This test program carries the icon in two sizes (icons.qrc).
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

TEST_F(QtBackendTest, OnlyTheMainFormGetsItsNativeWindowAtCreation) {
  // Reading the attribute leaves the window as it is; asking for winId() instead would create the
  // native window under test.
  EXPECT_TRUE(WindowOf(*main_form_)->testAttribute(Qt::WA_WState_Created));
  EXPECT_FALSE(WindowOf(*dialog_)->testAttribute(Qt::WA_WState_Created));
}

TEST_F(QtBackendTest, FormsArePlacedByThePositionRuleAndKeepTheirClientSize) {
  // Queued before Run(), so the checks run inside the application's loop, with the main form
  // already placed: (800 - 200) / 2 = 300 and (800 - 100) / 2 = 350.
  Post([this] {
    // The form is 200 x 100, the dialog 300 x 100, on the offscreen desktop.
    EXPECT_EQ(WindowOf(*main_form_)->pos(), QPoint(300, 350));
    EXPECT_EQ(main_form_->Bounds().left, 300);
    ModalWatch watch([this](const Modal&) {
      // The dialog is centred on the desktop, not on the main form: (800 - 300) / 2 = 250.
      EXPECT_EQ(WindowOf(*dialog_)->pos(), QPoint(250, 350));
      EXPECT_EQ(QApplication::activeModalWidget(), WindowOf(*dialog_));
      dialog_->SetModalResult(gui::kModalOk);
    });
    application_.ShowModal(*dialog_);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Lets Run() below return once the checks are done.
    application_.RequestTermination();
  });
  gui::testing::LoopDeadline deadline(application_);
  application_.Run();
  EXPECT_EQ(WindowOf(*main_form_)->centralWidget()->size(), QSize(200, 100));
}

TEST_F(QtBackendTest, CloseActionsOfTheHandlerAreCarriedOut) {
  // Both windows are shown first, since a form that was never visible would pass the check for
  // hiding without Close() doing anything.
  WindowOf(*main_form_)->show();
  WindowOf(*dialog_)->show();

  // Another form is hidden by default.
  dialog_->Close();
  EXPECT_FALSE(dialog_->Visible());
  EXPECT_FALSE(application_.Terminated());

  // A handler that refuses keeps the main form as it is.
  Script().on_close = [](gui::CloseAction& action) { action = gui::CloseAction::kNone; };
  // TestForm's close handler looks up the script at the time of the call, so an on_close set after
  // the form was created still takes effect.
  main_form_->Close();
  EXPECT_TRUE(main_form_->Visible());
  EXPECT_FALSE(application_.Terminated());
}

TEST_F(QtBackendTest, KeysActAsInADialog) {
  struct Case {
    const char* what;
    const char* focus;  // the control that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* clicked;  // the button clicked, or none
  };
  // Enter presses the default button wherever the focus is, unless Shift, Ctrl or Alt is held; the
  // keypad's own modifier does not count as one. A letter works with or without Alt but not with
  // Ctrl, and in the word box a plain letter is text.
  const Case cases[] = {
      {"Enter on the default button", "OkButton", Qt::Key_Return, Qt::NoModifier, "OkButton"},
      {"Enter on another button", "RetryButton", Qt::Key_Return, Qt::NoModifier, "OkButton"},
      {"keypad Enter", "RetryButton", Qt::Key_Enter, Qt::KeypadModifier, "OkButton"},
      {"Enter in the word box", "Edit1", Qt::Key_Return, Qt::NoModifier, "OkButton"},
      {"Shift+Enter", "RetryButton", Qt::Key_Return, Qt::ShiftModifier, nullptr},
      {"Shift+Enter on the default button", "OkButton", Qt::Key_Return, Qt::ShiftModifier, nullptr},
      {"Alt+Enter on the default button", "OkButton", Qt::Key_Return, Qt::AltModifier, nullptr},
      {"Ctrl+Enter of the keypad on the default button", "OkButton", Qt::Key_Enter,
       Qt::ControlModifier | Qt::KeypadModifier, nullptr},
      {"Space on a button", "RetryButton", Qt::Key_Space, Qt::NoModifier, "RetryButton"},
      {"Ctrl+Enter", "RetryButton", Qt::Key_Return, Qt::ControlModifier, nullptr},
      {"R", "OkButton", Qt::Key_R, Qt::NoModifier, "RetryButton"},
      {"Alt+R", "OkButton", Qt::Key_R, Qt::AltModifier, "RetryButton"},
      {"O", "RetryButton", Qt::Key_O, Qt::NoModifier, "OkButton"},
      {"Alt+O", "RetryButton", Qt::Key_O, Qt::AltModifier, "OkButton"},
      {"Ctrl+O", "RetryButton", Qt::Key_O, Qt::ControlModifier, nullptr},
      {"H: a button without a result", "OkButton", Qt::Key_H, Qt::NoModifier, "HelpButton"},
      {"a letter of no button", "OkButton", Qt::Key_X, Qt::NoModifier, nullptr},
      {"Escape", "OkButton", Qt::Key_Escape, Qt::NoModifier, nullptr},
      {"R typed into the word box", "Edit1", Qt::Key_R, Qt::NoModifier, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One dialog serves all rows, so text from an earlier row is cleared. The check after the loop
    // sees only the last row's text, so the row that types into the word box must stay last.
    dialog_->Edit1->SetText("");
    ClickCounter ok(*dialog_->OkButton), retry(*dialog_->RetryButton), help(*dialog_->HelpButton);
    ModalWatch watch([&](const Modal&) {
      dialog_->Find<gui::Control>(c.focus)->SetFocus();
      // SendKey needs the native window, which the dialog has only once shown, and returns after a
      // pressed button has come up, so the counts below are final.
      SendKey(*WindowOf(*dialog_), c.key, c.modifiers);
      const std::string clicked = c.clicked == nullptr ? "" : c.clicked;
      EXPECT_EQ(ok.Clicks(), clicked == "OkButton" ? 1 : 0);
      EXPECT_EQ(retry.Clicks(), clicked == "RetryButton" ? 1 : 0);
      EXPECT_EQ(help.Clicks(), clicked == "HelpButton" ? 1 : 0);
      // OK and Retry end the dialog with their own results, 1 and 4. After Help, or a key that
      // clicks nothing, the result is still kModalNone and the dialog would stay open, so 99 ends
      // it.
      if (dialog_->GetModalResult() == gui::kModalNone) dialog_->SetModalResult(99);
    });
    application_.ShowModal(*dialog_);
    // If the callback never ran, none of its expectations did either, and the row would pass
    // unnoticed.
    EXPECT_TRUE(watch.Seen());
  }
  EXPECT_EQ(dialog_->Edit1->Text(), "r") << "the word box keeps the letters typed into it";
}

TEST_F(QtBackendTest, KeysReachNoButtonThatIsHiddenOrDisabled) {
  // R aims at the disabled Retry, Return and O at the hidden OK, which is also the default button.
  WidgetOf<QWidget>(*dialog_->RetryButton)->setEnabled(false);
  WidgetOf<QWidget>(*dialog_->OkButton)->hide();
  for (const Qt::Key key : {Qt::Key_R, Qt::Key_Return, Qt::Key_O}) {
    ClickCounter ok(*dialog_->OkButton), retry(*dialog_->RetryButton);
    ModalWatch watch([&](const Modal&) {
      SendKey(*WindowOf(*dialog_), key);
      EXPECT_EQ(ok.Clicks() + retry.Clicks(), 0) << key;
      // No button may react here, so the callback itself has to end the dialog.
      dialog_->SetModalResult(99);
    });
    application_.ShowModal(*dialog_);
  }
}

TEST_F(QtBackendTest, KindOkGivesTheStockOkIcon) {
  const auto* ok = WidgetOf<QPushButton>(*dialog_->OkButton);
  const QImage expected = ok->style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage();
  // Two null images compare equal, so without this a style lacking the icon would let the next
  // check pass.
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(ok->icon().pixmap(16).toImage(), expected);
  EXPECT_TRUE(WidgetOf<QPushButton>(*dialog_->RetryButton)->icon().isNull());
}

// Forms of the test layouts in layouts/ with properties the backend does not
// know.
class BadForm : public gui::Form {
 public:
  explicit BadForm(std::string layout) : gui::Form(std::move(layout)) {}

 protected:
  // Nothing is looked up here: the refusal has to come from building the layout.
  void ReadLayout() override {}
};
// CreateForm() is handed only a pointer of the form's type and builds the form without arguments,
// so each bad layout needs a type of its own.
struct BadKindForm : BadForm {
  BadKindForm() : BadForm("TBADKIND") {}
};
struct BadResultForm : BadForm {
  BadResultForm() : BadForm("TBADRESULT") {}
};
struct BadBorderForm : BadForm {
  BadBorderForm() : BadForm("TBADBORDER") {}
};

// Returns the message of the std::runtime_error that creating a T throws; another kind of
// exception passes through and fails the test.
template <typename T>
std::string CreationError(gui::Application& application) {
  T* form = nullptr;
  try {
    application.CreateForm(form);
  } catch (const std::runtime_error& error) {
    // The caller must not be left with a pointer to a form that could not be built.
    EXPECT_EQ(form, nullptr);
    return error.what();
  }
  return "no error";
}

TEST_F(QtBackendTest, UnknownPropertiesStopTheLayout) {
  EXPECT_EQ(CreationError<BadKindForm>(application_), "Control OkButton: unknown kind \"cancel\"");
  EXPECT_EQ(CreationError<BadResultForm>(application_),
            "Control OkButton: unknown modalResult \"one\"");
  EXPECT_EQ(CreationError<BadBorderForm>(application_),
            "Window BadBorder: unknown borderStyle \"dialog\"");
}

TEST_F(QtBackendTest, TheErrorDialogIsACriticalMessageBoxOfPlainTextWithOkAsDefault) {
  ModalWatch watch([](const Modal&) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The cast gives null if the active modal widget is another kind of dialog; the ASSERT then
    // leaves only this callback.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // Enter chooses the default button.
    QTest::keyClick(box, Qt::Key_Return);
  });
  // The tags in the message would show as bold under Qt's automatic text format, which is why the
  // box must be set to plain text.
  EXPECT_FALSE(application_.Guard([] { throw std::runtime_error("<b>x</b>"); }));
  EXPECT_TRUE(watch.Seen());
}

TEST_F(QtBackendTest, TheMessageBoxIsPlainTextWithOneOk) {
  ModalWatch watch([](const Modal&) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // Clicking the button closes the box, which lets ShowMessage() return.
    box->button(QMessageBox::Ok)->click();
  });
  application_.ShowMessage("<i>x</i>");
  EXPECT_TRUE(watch.Seen());
}

}  // namespace
}  // namespace vorbix::testing
