// Buttons that end a modal run: the layout's modalResult and kind, the
// keyboard of a dialog, and close requests while a form is modal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <string>

#include "gui/application.h"
#include "gui/form.h"
#include "tests/gui/modal_watch.h"
#include "tests/gui/test_form.h"

namespace vorbix::testing {
namespace {

// What the next ButtonForm gets in its layout.
struct ButtonLayout {
  QVariant ok_kind = "ok";
  QVariant ok_result = 1;
};

ButtonLayout& NextLayout() {
  static ButtonLayout layout;
  return layout;
}

// A form as a dialog's layout would have it: a line edit, "&OK" (the default
// button, result 1, the stock OK icon), "&Retry" (result 4) and "&Help",
// which has no modal result.
class ButtonForm : public gui::Form {
 public:
  QLineEdit* edit = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* retry = nullptr;
  QPushButton* help = nullptr;

 protected:
  void ReadLayout() override {
    setObjectName("ButtonForm");
    setProperty("clientSize", QSize(300, 100));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    edit = new QLineEdit(client);
    edit->setObjectName("edit");
    edit->setGeometry(8, 8, 200, 24);
    ok = new QPushButton("&OK", client);
    ok->setObjectName("ok");
    ok->setGeometry(8, 60, 75, 30);
    ok->setDefault(true);
    ok->setProperty("kind", NextLayout().ok_kind);
    ok->setProperty("modalResult", NextLayout().ok_result);
    retry = new QPushButton("&Retry", client);
    retry->setObjectName("retry");
    retry->setGeometry(100, 60, 75, 30);
    retry->setProperty("modalResult", 4);
    help = new QPushButton("&Help", client);
    help->setGeometry(200, 60, 75, 30);
  }
};

class DialogButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Script() = TestFormScript();
    NextLayout() = ButtonLayout();
    application_.Initialize();
    application_.CreateForm(main_form_);
    application_.CreateForm(dialog_);
    main_form_->show();
  }
  void TearDown() override {
    Script() = TestFormScript();
    NextLayout() = ButtonLayout();
  }

  TestForm* main_form_ = nullptr;
  ButtonForm* dialog_ = nullptr;
  gui::Application application_;
};

// The result a modal run has `wait` after `act`, or 0 when it is still
// running then (the run is ended afterwards with 99).
gui::ModalResult ResultAfter(gui::Application& application, gui::Form& form,
                             const std::function<void()>& act, int wait_ms = 300) {
  gui::ModalResult seen = gui::kModalNone;
  ModalWatch watch([&](QWidget*) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    act();
    // Qt's own accelerators click with a short animation.
    static_cast<void>(
        QTest::qWaitFor([&] { return form.GetModalResult() != gui::kModalNone; }, wait_ms));
    seen = form.GetModalResult();
    if (seen == gui::kModalNone) form.SetModalResult(99);
  });
  const gui::ModalResult returned = application.ShowModal(form);
  EXPECT_TRUE(watch.Seen());
  EXPECT_EQ(returned, seen == gui::kModalNone ? 99 : seen);
  return seen;
}

TEST_F(DialogButtonsTest, ClicksSetTheButtonsModalResult) {
  EXPECT_EQ(ResultAfter(application_, *dialog_,
                        [this] { QTest::mouseClick(dialog_->ok, Qt::LeftButton); }),
            1);
  EXPECT_EQ(ResultAfter(application_, *dialog_,
                        [this] { QTest::mouseClick(dialog_->retry, Qt::LeftButton); }),
            4);
  EXPECT_EQ(ResultAfter(application_, *dialog_,
                        [this] { QTest::mouseClick(dialog_->help, Qt::LeftButton); }),
            gui::kModalNone);
}

TEST_F(DialogButtonsTest, KeysActAsInADialog) {
  struct Case {
    const char* what;
    const char* focus;  // the control that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    gui::ModalResult result;  // 0: the run goes on
  };
  const Case cases[] = {
      {"Enter on the default button", "ok", Qt::Key_Return, Qt::NoModifier, 1},
      {"Enter on another button", "retry", Qt::Key_Return, Qt::NoModifier, 1},
      {"keypad Enter", "retry", Qt::Key_Enter, Qt::KeypadModifier, 1},
      {"Enter in the line edit", "edit", Qt::Key_Return, Qt::NoModifier, 1},
      {"Shift+Enter", "retry", Qt::Key_Return, Qt::ShiftModifier, 0},
      {"Shift+Enter on the default button", "ok", Qt::Key_Return, Qt::ShiftModifier, 0},
      {"Alt+Enter on the default button", "ok", Qt::Key_Return, Qt::AltModifier, 0},
      {"Ctrl+Enter of the keypad on the default button", "ok", Qt::Key_Enter,
       Qt::ControlModifier | Qt::KeypadModifier, 0},
      {"Space on a button", "retry", Qt::Key_Space, Qt::NoModifier, 4},
      {"Ctrl+Enter", "retry", Qt::Key_Return, Qt::ControlModifier, 0},
      {"R", "ok", Qt::Key_R, Qt::NoModifier, 4},
      {"Alt+R", "ok", Qt::Key_R, Qt::AltModifier, 4},
      {"O", "retry", Qt::Key_O, Qt::NoModifier, 1},
      {"Alt+O", "retry", Qt::Key_O, Qt::AltModifier, 1},
      {"Ctrl+O", "retry", Qt::Key_O, Qt::ControlModifier, 0},
      {"H: a button without a result", "ok", Qt::Key_H, Qt::NoModifier, 0},
      {"a letter of no button", "ok", Qt::Key_X, Qt::NoModifier, 0},
      {"Escape", "ok", Qt::Key_Escape, Qt::NoModifier, 0},
      {"R typed into the line edit", "edit", Qt::Key_R, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialog_->edit->clear();
    const gui::ModalResult result = ResultAfter(application_, *dialog_, [&] {
      dialog_->findChild<QWidget*>(c.focus)->setFocus();
      QTest::keyClick(dialog_->windowHandle(), c.key, c.modifiers);
    });
    EXPECT_EQ(result, c.result);
  }
  EXPECT_EQ(dialog_->edit->text(), "r") << "the line edit keeps the letters typed into it";
}

TEST_F(DialogButtonsTest, KeysReachNoButtonThatIsHiddenOrDisabled) {
  dialog_->retry->setEnabled(false);
  dialog_->ok->hide();
  for (const Qt::Key key : {Qt::Key_R, Qt::Key_Return, Qt::Key_O}) {
    EXPECT_EQ(
        ResultAfter(application_, *dialog_, [&] { QTest::keyClick(dialog_->windowHandle(), key); }),
        gui::kModalNone);
  }
}

TEST_F(DialogButtonsTest, KindOkGivesTheStockOkIcon) {
  const QImage expected =
      dialog_->style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage();
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(dialog_->ok->icon().pixmap(16).toImage(), expected);
  EXPECT_TRUE(dialog_->retry->icon().isNull());
}

TEST_F(DialogButtonsTest, UnknownButtonPropertiesStopTheLayout) {
  struct Case {
    QVariant kind;
    QVariant result;
    const char* message;
  };
  const Case cases[] = {
      {"cancel", 1, "Control ok: unknown kind \"cancel\""},
      {"ok", "one", "Control ok: unknown modalResult \"one\""},
  };
  for (const Case& c : cases) {
    NextLayout().ok_kind = c.kind;
    NextLayout().ok_result = c.result;
    ButtonForm* form = nullptr;
    try {
      application_.CreateForm(form);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(form, nullptr);
  }
}

TEST_F(DialogButtonsTest, CloseRequestToTheApplicationCancelsTheModalRunAndReachesTheMainForm) {
  int main_closes = 0;
  Script().on_close = [&](gui::CloseAction&) { ++main_closes; };
  ModalWatch watch([](QWidget*) { QApplication::closeAllWindows(); });
  EXPECT_EQ(application_.ShowModal(*dialog_), gui::kModalCancel);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(main_closes, 1);
  EXPECT_TRUE(application_.Terminated()) << "the main form's close action";
  EXPECT_TRUE(main_form_->isVisible());
}

}  // namespace
}  // namespace vorbix::testing
