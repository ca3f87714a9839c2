/*
 * Lets a test act on a window whose opening call is still blocking, because Qt timers keep firing
 * inside a nested event loop; a run that never gets that far ends as a non-fatal test failure.
 */
#include "tests/gui/modal_watch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

namespace vorbix::testing {

ModalWatch::ModalWatch(std::function<void(QWidget*)> act, std::chrono::milliseconds timeout)
    : act_(std::move(act)), deadline_(std::chrono::steady_clock::now() + timeout) {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

ModalWatch::~ModalWatch() { timer_.stop(); }

void ModalWatch::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal->isVisible()) {
    // Stopped before act_ runs: act_ may spin an event loop of its own, and a further tick there
    // would call it again for the same window.
    timer_.stop();
    seen_ = true;
    act_(modal);
  } else if (std::chrono::steady_clock::now() > deadline_) {
    timer_.stop();
    ADD_FAILURE() << "No modal window appeared";
  }
}

void ClickMessageBoxButton(QWidget* widget, QMessageBox::StandardButton button) {
  auto* box = qobject_cast<QMessageBox*>(widget);
  ASSERT_NE(box, nullptr) << "The modal window is no message box";
  QAbstractButton* target = box->button(button);
  ASSERT_NE(target, nullptr) << "The message box has no such button";
  target->click();
}

// The timer's lambda keeps a reference to `application`, which must therefore outlive this object;
// destroying the object earlier cancels the deadline.
LoopDeadline::LoopDeadline(gui::Application& application, std::chrono::milliseconds timeout) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [&application] {
    ADD_FAILURE() << "The message loop was still running at the deadline";
    application.RequestTermination();
  });
  timer_.start(timeout);
}

}  // namespace vorbix::testing
