#ifndef VORBIX_GUI_APPLICATION_H_
#define VORBIX_GUI_APPLICATION_H_

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "gui/form.h"
#include "gui/modal_result.h"

namespace vorbix::gui {

// The folder of the program's resources that holds the application icon,
// one picture file for each size.
inline constexpr char kApplicationIconFolder[] = ":/icons";

// The program-wide application object: it brings up Qt, owns every form
// created through it, runs the message loop and is the exception boundary
// of every handler that its forms wire.
//
// Everything runs on the one GUI thread.
class Application {
 public:
  Application();
  // Destroys every form it owns, newest first, then Qt if it brought it up.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Brings up Qt (unless a QApplication exists already) and takes up the
  // application icon when the program carries one. The program's command
  // line is not passed on: Qt sees only the executable's path.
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

  // Asks the message loop to end after its current pass. Closes and hides
  // nothing; any number of calls have the effect of the first.
  void RequestTermination() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Shows `form` modally, centred by its position rule, and runs a nested
  // message loop until its modal result is set; returns that result. When
  // termination is requested meanwhile the run ends with kModalCancel. The
  // form is hidden, not destroyed, afterwards.
  ModalResult ShowModal(Form& form);

  // The executable's file name without its folder and without the part from
  // its last dot on; the program sets no title of its own.
  const QString& Title() const { return title_; }

  Form* MainForm() const { return main_form_; }

  // The plain message box with the application title as its caption.
  void MessageBox(const QString& text) const;

  // The exception boundary. Runs `handler`; an exception that leaves it ends
  // it there and is shown in the standard error dialog. OK on the dialog
  // returns false to the caller, which goes on; Cancel ends the program at
  // once with exit code 0. An exception that arrives while the dialog is
  // shown ends the program at once with exit code 1. Nothing escapes.
  bool Guard(const std::function<void()>& handler) noexcept;

 private:
  void RequireInitialized() const;
  void Adopt(std::unique_ptr<Form> form);
  void ShowForm(Form& form);
  void RunLoopUntil(const std::function<bool()>& done);
  void ReportException(const QString& message) noexcept;

  // What Qt gets in place of the command line: the executable's path only.
  std::string executable_path_;
  std::vector<char*> qt_argv_;
  int qt_argc_ = 1;
  std::unique_ptr<QApplication> qt_;

  QString title_;
  bool initialized_ = false;
  bool terminated_ = false;
  bool showing_error_ = false;
  Form* main_form_ = nullptr;
  std::vector<std::unique_ptr<Form>> forms_;
};

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_APPLICATION_H_
