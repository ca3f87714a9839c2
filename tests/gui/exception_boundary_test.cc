// The exception boundary with its standard error dialog, and the plain
// message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "gui/application.h"
#include "tests/gui/modal_watch.h"
#include "tests/gui/test_form.h"

namespace vorbix::testing {
namespace {

const QString kTail =
    "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

class ExceptionBoundaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Script() = TestFormScript();
    application_.Initialize();
  }
  void TearDown() override { Script() = TestFormScript(); }

  gui::Application application_;
};

TEST_F(ExceptionBoundaryTest, ShowsTheStandardErrorDialogAndOkGoesOn) {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QPushButton* default_button = nullptr;
  QPushButton* ok_button = nullptr;
  Qt::TextFormat format = Qt::AutoText;
  ModalWatch watch([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    default_button = box->defaultButton();
    ok_button = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
    format = box->textFormat();
    ClickMessageBoxButton(modal, QMessageBox::Ok);
  });
  bool rest_ran = false;
  const bool completed = application_.Guard([&] {
    throw std::runtime_error("<b>Access denied</b>");
    rest_ran = true;
  });
  EXPECT_TRUE(watch.Seen());
  EXPECT_FALSE(completed);
  EXPECT_FALSE(rest_ran);
  EXPECT_EQ(caption, "gui_test");
  EXPECT_EQ(text, "<b>Access denied</b>." + kTail);
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_NE(ok_button, nullptr);
  EXPECT_EQ(default_button, ok_button);
  EXPECT_EQ(format, Qt::PlainText);

  // Nothing is left over: the next handler runs as usual.
  bool ran = false;
  EXPECT_TRUE(application_.Guard([&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST_F(ExceptionBoundaryTest, AnythingThrownIsCaught) {
  QString text;
  ModalWatch watch([&](QWidget* modal) {
    text = qobject_cast<QMessageBox*>(modal)->text();
    ClickMessageBoxButton(modal, QMessageBox::Ok);
  });
  EXPECT_FALSE(application_.Guard([] { throw 42; }));
  EXPECT_EQ(text, "Unknown error." + kTail);
}

TEST_F(ExceptionBoundaryTest, HandlersWiredByTheFormRunInsideTheBoundary) {
  TestForm* form = nullptr;
  application_.CreateForm(form);
  QStringList handled;
  Script().on_edit = [&](const QString& text) {
    if (text == "boom") throw std::runtime_error("Handler failed");
    handled << text;
  };
  QString shown;
  ModalWatch watch([&](QWidget* modal) {
    shown = qobject_cast<QMessageBox*>(modal)->text();
    ClickMessageBoxButton(modal, QMessageBox::Ok);
  });
  form->edit->setText("boom");
  EXPECT_EQ(shown, "Handler failed." + kTail);
  form->edit->setText("fine");
  EXPECT_EQ(handled, QStringList{"fine"});
}

TEST_F(ExceptionBoundaryTest, AnExceptionInTheCreateHandlerDoesNotStopCreation) {
  Script().on_create = [](gui::Form&) { throw std::runtime_error("Create failed"); };
  ModalWatch watch([](QWidget* modal) { ClickMessageBoxButton(modal, QMessageBox::Ok); });
  TestForm* form = nullptr;
  application_.CreateForm(form);
  EXPECT_TRUE(watch.Seen());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(application_.MainForm(), form);
}

// Raises an error and lets `dismiss` answer the dialog; the process must end
// inside, so reaching the end is a failure of its own.
[[noreturn]] void FailAndDismiss(std::function<void(gui::Application&, QWidget*)> dismiss) {
  gui::Application application;
  application.Initialize();
  ModalWatch watch([&](QWidget* modal) { dismiss(application, modal); });
  application.Guard([] { throw std::runtime_error("Disk on fire"); });
  std::exit(3);
}

TEST(ErrorDialogDeathTest, CancelEscapeAndClosingEndTheProgramWithExitCodeZero) {
  EXPECT_EXIT(FailAndDismiss([](gui::Application&, QWidget* modal) {
                ClickMessageBoxButton(modal, QMessageBox::Cancel);
              }),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(FailAndDismiss([](gui::Application&, QWidget* modal) {
                QTest::keyClick(modal, Qt::Key_Escape);
              }),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(FailAndDismiss([](gui::Application&, QWidget* modal) { modal->close(); }),
              ::testing::ExitedWithCode(0), "");
}

TEST(ErrorDialogDeathTest, EnterChoosesOkAndTheProgramGoesOn) {
  EXPECT_EXIT(FailAndDismiss([](gui::Application&, QWidget* modal) {
                QTest::keyClick(modal, Qt::Key_Return);
              }),
              ::testing::ExitedWithCode(3), "");
}

TEST(ErrorDialogDeathTest, AnExceptionWhileTheDialogIsShownEndsTheProgram) {
  EXPECT_EXIT(FailAndDismiss([](gui::Application& application, QWidget*) {
                application.Guard([] { throw std::runtime_error("Second failure"); });
              }),
              ::testing::ExitedWithCode(1), "Second failure");
}

TEST_F(ExceptionBoundaryTest, MessageBoxShowsPlainTextWithOneOkAndWaits) {
  bool dismissed = false;
  QString caption, text;
  QMessageBox::StandardButtons buttons;
  Qt::TextFormat format = Qt::AutoText;
  ModalWatch watch([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    buttons = box->standardButtons();
    format = box->textFormat();
    dismissed = true;
    ClickMessageBoxButton(modal, QMessageBox::Ok);
  });
  application_.MessageBox("<i>Not found</i>");
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(caption, "gui_test");
  EXPECT_EQ(text, "<i>Not found</i>");
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace vorbix::testing
