// The test driver on Qt: key events as the window system would deliver them,
// and a timer that looks for modal windows from inside their runs.
#include "gui/testing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "gui/qt/native.h"

namespace vorbix::gui::testing {
namespace {

Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::kEnter:
      return Qt::Key_Return;
    case Key::kEscape:
      return Qt::Key_Escape;
    case Key::kTab:
      return Qt::Key_Tab;
    case Key::kLetterO:
      return Qt::Key_O;
    case Key::kF4:
      return Qt::Key_F4;
  }
  return Qt::Key_unknown;
}

QMessageBox* ShownDialog() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box != nullptr && box->isVisible() ? box : nullptr;
}

}  // namespace

void Type(Edit& edit, std::string_view text) {
  QWidget* widget = qt::WidgetOf<QWidget>(edit);
  ASSERT_NE(widget, nullptr);
  const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (qsizetype i = 0; i < all.size(); ++i) {
    // One stroke for each character, a surrogate pair being one.
    const qsizetype length = all[i].isHighSurrogate() && i + 1 < all.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, all.mid(i, length), Qt::NoModifier);
    i += length - 1;
  }
}

void PressKey(Form& form, Key key, Modifiers modifiers) {
  qt::FormWindow* window = qt::WindowOf(form);
  ASSERT_NE(window, nullptr);
  if (key == Key::kF4 && modifiers.alt && !modifiers.ctrl && !modifiers.shift) {
    // The window manager's key, which Qt never sees: it sends a close
    // request as the close box does.
    form.Close();
    QCoreApplication::processEvents();
    return;
  }
  Qt::KeyboardModifiers qt_modifiers;
  if (modifiers.shift) qt_modifiers |= Qt::ShiftModifier;
  if (modifiers.ctrl) qt_modifiers |= Qt::ControlModifier;
  if (modifiers.alt) qt_modifiers |= Qt::AltModifier;
  ASSERT_NE(window->windowHandle(), nullptr) << "the form has never been shown";
  QTest::keyClick(window->windowHandle(), QtKey(key), qt_modifiers);
  QCoreApplication::processEvents();
  // Qt's accelerators press a button at once and release it, with the
  // click, a moment later: the key has not done its work until every button
  // is up again.
  const auto any_down = [window] {
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->isDown()) return true;
    }
    return false;
  };
  static_cast<void>(QTest::qWaitFor([&] { return !any_down(); }));
  QCoreApplication::processEvents();
}

void CloseAll(Application& /*application*/) { QApplication::closeAllWindows(); }

void AnswerDialog(Answer answer) {
  QMessageBox* box = ShownDialog();
  ASSERT_NE(box, nullptr) << "no dialog is shown";
  switch (answer) {
    case Answer::kOk:
    case Answer::kCancel: {
      QAbstractButton* button =
          box->button(answer == Answer::kOk ? QMessageBox::Ok : QMessageBox::Cancel);
      ASSERT_NE(button, nullptr) << "the dialog has no such button";
      button->click();
      break;
    }
    case Answer::kEscape:
      QTest::keyClick(box, Qt::Key_Escape);
      break;
    case Answer::kClose:
      box->close();
      break;
  }
}

struct ModalWatch::State {
  std::function<void(const Modal&)> act;
  std::chrono::steady_clock::time_point deadline;
  QTimer timer;
  bool seen = false;

  void Poll();
};

void ModalWatch::State::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal->isVisible()) {
    timer.stop();
    seen = true;
    // Active, so that keys sent to it reach it. A window system may be slow
    // to activate it, or never do so (the offscreen screen while no other
    // window of the program is shown): then it is handed over as it is.
    static_cast<void>(QTest::qWaitForWindowActive(modal, 2000));
    Modal found{};
    found.kind = Modal::Kind::kForm;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      found.kind = box->objectName() == QLatin1String("ErrorDialog") ? Modal::Kind::kErrorDialog
                                                                     : Modal::Kind::kMessageBox;
      found.caption = box->windowTitle().toStdString();
      found.text = box->text().toStdString();
      act(found);
      if (ShownDialog() == box && box->clickedButton() == nullptr) {
        ADD_FAILURE() << "the dialog is still shown";
        box->button(QMessageBox::Ok)->click();
      }
      return;
    }
    auto* window = dynamic_cast<qt::FormWindow*>(modal);
    if (window == nullptr) {
      ADD_FAILURE() << "the modal window is no form and no dialog";
      modal->close();
      return;
    }
    Form& form = window->Owner();
    found.form = &form;
    act(found);
    if (form.IsShownModally() && form.GetModalResult() == kModalNone &&
        !form.Owner().Terminated()) {
      ADD_FAILURE() << "the modal form is still shown";
      form.SetModalResult(99);
    }
  } else if (std::chrono::steady_clock::now() > deadline) {
    timer.stop();
    ADD_FAILURE() << "No modal window appeared";
  }
}

ModalWatch::ModalWatch(std::function<void(const Modal&)> act, std::chrono::milliseconds timeout)
    : state_(std::make_shared<State>()) {
  state_->act = std::move(act);
  state_->deadline = std::chrono::steady_clock::now() + timeout;
  state_->timer.setInterval(10);
  State* state = state_.get();
  QObject::connect(&state_->timer, &QTimer::timeout, [state] { state->Poll(); });
  state_->timer.start();
}

ModalWatch::~ModalWatch() { state_->timer.stop(); }

bool ModalWatch::Seen() const { return state_->seen; }

void Post(std::function<void()> action) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(action));
}

struct LoopDeadline::State {
  QTimer timer;
};

LoopDeadline::LoopDeadline(Application& application, std::chrono::milliseconds timeout)
    : state_(std::make_shared<State>()) {
  state_->timer.setSingleShot(true);
  QObject::connect(&state_->timer, &QTimer::timeout, [&application] {
    ADD_FAILURE() << "The message loop was still running at the deadline";
    application.RequestTermination();
  });
  state_->timer.start(timeout);
}

LoopDeadline::~LoopDeadline() { state_->timer.stop(); }

}  // namespace vorbix::gui::testing
