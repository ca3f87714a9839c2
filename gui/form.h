#ifndef VORBIX_GUI_FORM_H_
#define VORBIX_GUI_FORM_H_

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QObject>
#include <functional>
#include <utility>

#include "gui/modal_result.h"

namespace vorbix::gui {

class Application;

// What happens to a form after its close handler has run.
enum class CloseAction {
  kNone,       // nothing: the form stays as it is
  kHide,       // the form is hidden
  kTerminate,  // termination of the application is requested
};

// A window built from a stored layout and owned by the application that
// created it (Application::CreateForm). Its look comes from the layout; its
// events run the form's handlers inside the application's exception boundary.
//
// The layout may carry these dynamic properties of the window, which Qt
// Designer stores but Qt itself does not act on:
//   clientSize   (QSize)   the size of the area below the menu bar;
//   borderStyle  (string)  "sizeable" (the default) or "sizeToolWin": a
//                          resizable frame with a close box and no minimise
//                          or maximise box;
//   position     (string)  "designed" (the default) or "desktopCenter":
//                          centred on the whole desktop when shown.
// and these of a button:
//   modalResult  (int)     a click sets the form's modal result to it;
//   kind         (string)  "ok": the style's stock OK icon.
// The keyboard works as in a dialog: Enter with no Shift, Ctrl or Alt clicks
// the default button (QPushButton::isDefault), and a letter or digit with no
// modifier clicks the button whose accelerator it is (Alt with it works
// anyway), unless the control with the focus takes the key. Enter with Shift,
// Ctrl or Alt clicks no button, not even the one with the focus. Escape does
// nothing: no button is a cancel button.
// A form is never hidden or destroyed by a close request of its own accord:
// its close action decides, and forms are destroyed only with their owner.
// A form shown modally is the exception: a close request ends its modal run
// with kModalCancel and hides it at once.
class Form : public QMainWindow {
 public:
  Form();
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The application that created the form. Valid from before the layout is
  // read until the form is destroyed.
  Application& Owner() const { return *owner_; }

  // The modal result of the current modal run; setting a value other than
  // kModalNone ends that run (Application::ShowModal).
  ModalResult GetModalResult() const { return modal_result_; }
  void SetModalResult(ModalResult result) { modal_result_ = result; }
  bool IsShownModally() const { return shown_modally_; }

 protected:
  // Reads the form's stored layout and wires its events. Runs once, after
  // the form's reference has been set and before its create handler.
  virtual void ReadLayout() = 0;

  void OnCreate(std::function<void()> handler) { on_create_ = std::move(handler); }
  void OnClose(std::function<void(CloseAction&)> handler) { on_close_ = std::move(handler); }

  // Runs `handler` inside the exception boundary whenever `sender` emits
  // `signal`; the signal's arguments are not passed on.
  template <typename Sender, typename Signal>
  void Connect(Sender* sender, Signal signal, std::function<void()> handler) {
    QObject::connect(sender, signal, this,
                     [this, handler = std::move(handler)] { RunHandler(handler); });
  }

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class Application;

  void RunHandler(const std::function<void()>& handler);
  // Applies the dynamic properties that the layout set (see above).
  void ApplyStoredProperties();
  void ApplyButtonProperties(QAbstractButton& button);
  bool CentredOnDesktop() const { return centred_on_desktop_; }
  // The visible, enabled button that `key` (pressed without modifiers)
  // clicks, or null.
  QAbstractButton* ButtonForKey(int key) const;

  Application* owner_ = nullptr;
  std::function<void()> on_create_;
  std::function<void(CloseAction&)> on_close_;
  ModalResult modal_result_ = kModalNone;
  bool shown_modally_ = false;
  bool centred_on_desktop_ = false;
};

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_FORM_H_
