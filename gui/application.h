#ifndef VORBIX_GUI_APPLICATION_H_
#define VORBIX_GUI_APPLICATION_H_

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "gui/form.h"
#include "gui/modal_result.h"

namespace vorbix::gui {

// TApplication: the program-wide application object. It brings up the
// platform's windowing, owns every form created through it, runs the message
// loop and is the exception boundary of every handler its forms run.
//
// Everything runs on the one GUI thread.
class Application {
 public:
  struct Native;

  Application();
  // Destroys every form it owns, newest first, then the windowing it
  // brought up.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Brings up the windowing and takes up the application icon. The program's
  // command line is not passed on.
  void Initialize();

  // Creates a form of class `T`, owned by this application: sets `reference`
  // to it, reads its layout, runs its create handler (inside the exception
  // boundary). The first form so created becomes the main form and gets its
  // native window at once. When the layout cannot be read, `reference` is
  // reset and the error goes to the caller.
  template <typename T>
  void CreateForm(T*& reference) {
    static_assert(std::is_base_of_v<Form, T>);
    RequireInitialized();
    auto form = std::make_unique<T>();
    reference = form.get();
    try {
      Adopt(std::move(form));
    } catch (...) {
      reference = nullptr;
      throw;
    }
  }

  // Shows the main form and runs the message loop. Each pass dispatches
  // every message that is waiting and then, unless termination has been
  // requested, waits for the next one; the loop stops after the first pass
  // that ends with termination requested, so a request made during start-up
  // still shows the main form for one pass. Returns at once when there is no
  // main form.
  void Run();

  // Dispatches the messages that are waiting, without waiting for more.
  void ProcessMessages();

  // Asks the message loop to end after its current pass. Closes and hides
  // nothing; any number of calls have the effect of the first.
  void RequestTermination() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Shows `form` modally, centred by its position rule, with every other
  // form of the application disabled, and runs a nested message loop until
  // its modal result is set; returns that result. When termination is
  // requested meanwhile the run ends with kModalCancel. The form is hidden,
  // not destroyed, afterwards.
  ModalResult ShowModal(Form& form);

  // The executable's file name without its folder and without the part from
  // its last dot on; the program sets no title of its own.
  const std::string& Title() const { return title_; }

  Form* MainForm() const { return main_form_; }

  // The plain message box: the title as its caption, `text`, one OK button.
  // Returns once the user has dismissed it. Not called MessageBox: windows.h
  // makes that name a macro, and the files that include it would see a
  // member of another name.
  void ShowMessage(std::string_view text) const;

  // The exception boundary. Runs `handler`; an exception that leaves it ends
  // it there and is shown in the standard error dialog. OK on the dialog
  // returns false to the caller, which goes on; Cancel, Escape or closing the
  // dialog ends the program at once with exit code 0. An exception that
  // arrives while the dialog is shown ends the program at once with exit
  // code 1. Nothing escapes.
  bool Guard(const std::function<void()>& handler) noexcept;

  Native& GetNative() const { return *native_; }

 private:
  friend struct Backend;
  friend class Form;

  void RequireInitialized() const;
  void Adopt(std::unique_ptr<Form> form);
  void ReportException(const std::string& message) noexcept;
  void RunLoopUntil(const std::function<bool()>& done);
  // Ends the form's modal run, if it is in one: the one place where a run
  // ends, whether its result was set or a close request ended it.
  void EndModal(Form& form);

  std::unique_ptr<Native> native_;
  std::string title_;
  bool initialized_ = false;
  bool terminated_ = false;
  bool showing_error_ = false;
  Form* main_form_ = nullptr;
  std::vector<std::unique_ptr<Form>> forms_;
};

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_APPLICATION_H_
