#ifndef VORBIX_GUI_QT_NATIVE_H_
#define VORBIX_GUI_QT_NATIVE_H_

// The Qt backend's part of the layer's classes. For the backend and for the
// backend's own tests only: the program never sees a Qt type.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "gui/application.h"
#include "gui/controls.h"
#include "gui/form.h"

namespace vorbix::gui {

namespace qt {

// The window of a form. Its close requests go through the form's close
// procedure, and it gives the keyboard the rules of a dialog (see Form).
class FormWindow : public QMainWindow {
 public:
  // `dialog`: a window of the program's other than its main window, which
  // screen readers are told is a dialog.
  FormWindow(Form& form, bool dialog) : form_(&form), dialog_(dialog) {}

  Form& Owner() const { return *form_; }
  bool IsDialog() const { return dialog_; }
  // Gives it its native window now, before it is first shown.
  void CreateNative() { create(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The visible, enabled button that `key` (pressed without modifiers)
  // clicks, or null.
  QAbstractButton* ButtonForKey(int key) const;

  Form* form_;
  bool dialog_;
};

// Lets screen readers hear the program's dialogs as dialogs (see
// accessible.cc); once per process.
void InstallAccessibleFactory();

}  // namespace qt

// The widget, menu or action that the layout created under the component's
// name; owned by the form's window.
struct Component::Native {
  QPointer<QObject> object;

  template <typename T>
  T* As() const {
    return qobject_cast<T*>(object.data());
  }
};

struct Form::Native {
  std::unique_ptr<qt::FormWindow> window;
  bool centred_on_desktop = false;
};

struct Application::Native {
  // What Qt gets in place of the command line: the executable's path only.
  std::string executable_path;
  std::vector<char*> argv;
  int argc = 1;
  std::unique_ptr<QApplication> qt;
};

namespace qt {

// The form's window; null before its layout has been read.
inline FormWindow* WindowOf(const Form& form) { return form.GetNative().window.get(); }

// The Qt object behind a component.
template <typename T>
T* WidgetOf(const Component& component) {
  return component.GetNative().As<T>();
}

}  // namespace qt

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_QT_NATIVE_H_
