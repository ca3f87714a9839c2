#ifndef VORBIX_GUI_BACKEND_H_
#define VORBIX_GUI_BACKEND_H_

// What the layer's platform-independent part (gui/*.cc) asks of the
// platform. Each backend (gui/qt/, gui/win32/) defines these, together with
// the Native part of every class, the constructors and destructors of the
// classes that hold a Native, and the controls' members that reach the
// platform (Edit::Text, Memo::AddLine, ...). Not for the program: app/ never
// includes it.

#include <string>

#include "gui/application.h"
#include "gui/form.h"

namespace vorbix::gui {

struct Backend {
  // The running executable's full path.
  static std::string ExecutablePath();

  // Brings up the windowing (unless it is up already) and takes up the
  // application icon that the program carries.
  static void Initialize(Application& application);

  // Reads the stored layout form.LayoutName(): creates the form's window and
  // every component it names, in the layout's order, into form.components_.
  // Throws std::runtime_error when there is no such layout or it cannot be
  // applied (an unknown property value, a picture that cannot be decoded).
  static void BuildForm(Form& form);

  // Gives the form its native window now (the main form's, at creation).
  static void CreateNativeWindow(Form& form);

  // Shows the form, placed by its position rule, and activates it.
  static void ShowForm(Form& form);
  static void HideForm(Form& form);

  // A modal run of the form: from its start until its end, every other form
  // of the application takes neither clicks nor keys. StartModal shows the
  // form as ShowForm does; EndModal, the one call that ends the run, gives
  // the other forms their input back and hides the form, so that the window
  // it came from takes over (Application::EndModal calls it once a run).
  static void StartModal(Form& form);
  static void EndModal(Form& form);

  // Dispatches every message that is waiting; then, when `wait` is true and
  // none was waiting, waits for the next one and dispatches it.
  static void ProcessMessages(Application& application, bool wait);

  static void ShowMessageBox(const std::string& title, const std::string& text);
  // The standard error dialog (the title as caption, an error icon, the text
  // ErrorDialogText(message), OK as the default and Cancel). True for OK;
  // false for Cancel, Escape or closing it.
  static bool ShowErrorDialog(const std::string& title, const std::string& message);

  // A close request to the form's window, as its close box sends it.
  static void RequestClose(Form& form);

  // For the backend's window code: the form's close procedure (see Form).
  // True when the request has ended a modal run, which has hidden the
  // window.
  static bool CloseRequested(Form& form) { return form.CloseRequested(); }
};

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_BACKEND_H_
