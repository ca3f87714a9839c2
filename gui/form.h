#ifndef VORBIX_GUI_FORM_H_
#define VORBIX_GUI_FORM_H_

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gui/controls.h"
#include "gui/geometry.h"
#include "gui/modal_result.h"

namespace vorbix::gui {

class Application;

// What happens to a form after its close handler has run.
enum class CloseAction {
  kNone,       // nothing: the form stays as it is
  kHide,       // the form is hidden
  kTerminate,  // termination of the application is requested
};

// TForm: a window built from a stored layout and owned by the application
// that created it (Application::CreateForm). The layout is named after the
// form's class in capitals ("TFORM1" for resources/tform1.ui, whose class is
// TForm1); it gives the window's caption, border style, position rule and
// client size, and creates the controls and menu items, each by its name.
//
// The layout may set, besides Qt Designer's own properties:
//   clientSize   the size of the area below the menu bar;
//   borderStyle  "sizeable" (the default) or "sizeToolWin": a resizable
//                frame with the narrow caption of a tool window, a close box
//                and no minimise or maximise box;
//   position     "designed" (the default) or "desktopCenter": centred on the
//                whole desktop whenever it is shown;
// and of a button:
//   modalResult  a click sets the form's modal result to it;
//   kind         "ok": the platform's OK glyph.
// The keyboard works as in a dialog: Enter with no Shift, Ctrl or Alt clicks
// the default button, and a letter or digit with no modifier (or with Alt)
// clicks the button whose accelerator it is, unless the control with the
// focus takes the key. Escape does nothing: no button is a cancel button.
//
// A form is never hidden or destroyed by a close request of its own accord:
// its close action decides, and forms are destroyed only with their owner.
// A form shown modally is the exception: a close request ends its modal run
// with kModalCancel and hides it at once.
//
// A subclass names its layout, finds its controls and wires its handlers in
// ReadLayout().
class Form {
 public:
  struct Native;

  // `layout` is the stored layout's name ("TFORM1").
  explicit Form(std::string layout);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The application that created the form. Valid from before the layout is
  // read until the form is destroyed.
  Application& Owner() const { return *owner_; }
  const std::string& LayoutName() const { return layout_; }

  std::string Caption() const;
  bool Visible() const;
  // The frame's place and size on the screen, and the client area's size.
  Rect Bounds() const;
  Size ClientSize() const;

  // A close request, as the close box or Alt+F4 send it.
  void Close();

  // The modal result of the current modal run; setting a value other than
  // kModalNone ends that run (Application::ShowModal).
  ModalResult GetModalResult() const { return modal_result_; }
  void SetModalResult(ModalResult result) { modal_result_ = result; }
  bool IsShownModally() const { return shown_modally_; }

  // Every component that the layout created, in the layout's order.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The component named `name`, which must be a `T`; throws
  // std::runtime_error naming the layout and the component otherwise.
  template <typename T>
  T* Find(std::string_view name) const {
    for (const auto& component : components_) {
      if (component->Name() != name) continue;
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
      break;
    }
    throw std::runtime_error("Layout " + layout_ + " has no control " + std::string(name) +
                             " of the expected class");
  }

  Native& GetNative() const { return *native_; }

 protected:
  // Finds the controls and wires the handlers. Runs once, after the form's
  // reference has been set and its layout read, before its create handler.
  virtual void ReadLayout() = 0;

  void OnCreate(Handler handler) { on_create_ = std::move(handler); }
  void OnClose(std::function<void(CloseAction&)> handler) { on_close_ = std::move(handler); }

 private:
  friend class Application;
  friend class Component;
  friend struct Backend;

  // The close procedure. Shown modally: the modal run ends with
  // kModalCancel at once, the window hidden, and true.
  // Otherwise the close action (kTerminate for the main form, kHide for
  // others), the close handler inside the exception boundary, then the
  // action; false.
  bool CloseRequested();

  std::string layout_;
  Application* owner_ = nullptr;
  std::unique_ptr<Native> native_;
  std::vector<std::unique_ptr<Component>> components_;
  Handler on_create_;
  std::function<void(CloseAction&)> on_close_;
  ModalResult modal_result_ = kModalNone;
  bool shown_modally_ = false;
};

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_FORM_H_
