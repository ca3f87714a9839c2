#ifndef VORBIX_GUI_TESTING_H_
#define VORBIX_GUI_TESTING_H_

// What tests need to drive the window layer as a person would, the same on
// every backend: typing, keys, close requests, answering modal windows and
// dialogs. Each backend implements it (library vorbix_gui_testing); tests
// that run on every backend use only this, the layer's API and the program.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "gui/application.h"
#include "gui/controls.h"
#include "gui/form.h"

namespace vorbix::gui::testing {

// Types `text` (UTF-8) into `edit`, one key stroke for each character, with
// the character as the key's text, as a keyboard layout with that letter
// would; each stroke changes the text and so raises the change event.
void Type(Edit& edit, std::string_view text);

enum class Key { kEnter, kEscape, kTab, kLetterO, kF4 };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Presses and releases `key` in `form` as a person would: it goes to the
// control that has the focus, or to the form. Returns once the key and
// everything it posted have been dispatched.
void PressKey(Form& form, Key key, Modifiers modifiers = {});

// A close request to the whole application (a session ending, a window
// manager closing every window): it goes to every visible form, modal ones
// first.
void CloseAll(Application& application);

// The modal window or dialog that a ModalWatch hands over.
struct Modal {
  enum class Kind {
    kForm,         // a form shown by Application::ShowModal
    kMessageBox,   // the plain message box
    kErrorDialog,  // the standard error dialog
  };
  Kind kind;
  Form* form = nullptr;  // for kForm
  std::string caption;   // for the dialogs
  std::string text;      // for the dialogs
};

enum class Answer {
  kOk,      // the OK button
  kCancel,  // the Cancel button (the error dialog only)
  kEscape,  // the Escape key
  kClose,   // the dialog's close box
};

// Answers the message box or error dialog that is being shown.
void AnswerDialog(Answer answer);

// How long ModalWatch and LoopDeadline wait by default. They only guard
// against a hang: under the 32-bit Wine, on an emulated x86 beside other
// tests, a test takes many times as long as on the machine itself.
inline constexpr std::chrono::milliseconds kHangGuard = std::chrono::minutes(2);

// Hands the first modal window or dialog that is shown from now on to `act`,
// once, while it is shown and active. `act` must end it (set a form's modal
// result, answer a dialog). A modal run that `act` leaves going is ended with
// a test failure; one that does not start within `timeout` is a failure too,
// so that a broken test fails instead of hanging.
class ModalWatch {
 public:
  explicit ModalWatch(std::function<void(const Modal&)> act,
                      std::chrono::milliseconds timeout = kHangGuard);
  ~ModalWatch();
  ModalWatch(const ModalWatch&) = delete;
  ModalWatch& operator=(const ModalWatch&) = delete;

  bool Seen() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// Runs `action` once from the message loop that runs next (the outer one, or
// a nested modal one).
void Post(std::function<void()> action);

// Ends `application`'s message loop with a test failure if it is still
// running after `timeout`, so that a broken test fails instead of hanging.
class LoopDeadline {
 public:
  explicit LoopDeadline(Application& application, std::chrono::milliseconds timeout = kHangGuard);
  ~LoopDeadline();
  LoopDeadline(const LoopDeadline&) = delete;
  LoopDeadline& operator=(const LoopDeadline&) = delete;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// Counts the clicks of a button from its creation on, so that a test sees
// that no button was pressed rather than waiting for a click not to come.
class ClickCounter {
 public:
  explicit ClickCounter(BitBtn& button);
  int Clicks() const { return *clicks_; }

 private:
  std::shared_ptr<int> clicks_;
};

}  // namespace vorbix::gui::testing

#endif  // VORBIX_GUI_TESTING_H_
