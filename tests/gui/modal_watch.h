#ifndef VORBIX_TESTS_GUI_MODAL_WATCH_H_
#define VORBIX_TESTS_GUI_MODAL_WATCH_H_

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

#include "gui/application.h"

namespace vorbix::testing {

// Polls for a modal window and hands the first one that is visible to `act`,
// once. A modal run may start later than any single timer would guess, so
// the watch keeps looking until `timeout`, then reports a failure.
class ModalWatch {
 public:
  explicit ModalWatch(std::function<void(QWidget*)> act,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20));
  ~ModalWatch();
  ModalWatch(const ModalWatch&) = delete;
  ModalWatch& operator=(const ModalWatch&) = delete;

  bool Seen() const { return seen_; }

 private:
  void Poll();

  std::function<void(QWidget*)> act_;
  std::chrono::steady_clock::time_point deadline_;
  QTimer timer_;
  bool seen_ = false;
};

// Clicks `button` of `widget`, which must be a message box.
void ClickMessageBoxButton(QWidget* widget, QMessageBox::StandardButton button);

// Ends `application`'s message loop with a test failure if it is still
// running after `timeout`, so that a broken test fails instead of hanging.
class LoopDeadline {
 public:
  LoopDeadline(gui::Application& application,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));

 private:
  QTimer timer_;
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_GUI_MODAL_WATCH_H_
