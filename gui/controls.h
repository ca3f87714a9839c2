#ifndef VORBIX_GUI_CONTROLS_H_
#define VORBIX_GUI_CONTROLS_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/geometry.h"
#include "gui/modal_result.h"

namespace vorbix::gui {

class Form;
namespace testing {
class ClickCounter;
}  // namespace testing

// A handler of an event without arguments. The form that owns the component
// runs it inside the application's exception boundary.
using Handler = std::function<void()>;

// Anything a layout creates inside a form and names: controls and menu
// items. It belongs to its form and lives as long as the form does. Text is
// UTF-8 in and out.
//
// `Native` is the backend's own part (a widget, a window handle); each
// backend defines it, and nothing outside the backend looks into it.
class Component {
 public:
  struct Native;

  Component(Form& form, std::string name, std::unique_ptr<Native> native);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The name the layout gives it ("Edit1").
  const std::string& Name() const { return name_; }
  Form& Owner() const { return *form_; }
  Native& GetNative() const { return *native_; }

 protected:
  // Runs `handler` (when set) inside the owner's exception boundary.
  void Raise(const Handler& handler) const;

 private:
  Form* form_;
  std::string name_;
  std::unique_ptr<Native> native_;
};

// A component with a place in the form's client area.
class Control : public Component {
 public:
  using Component::Component;

  // Position relative to the client area, and size.
  Rect Bounds() const;
  bool Visible() const;
  bool Focused() const;
  void SetFocus();
};

// TLabel: a caption, shown as plain text.
class Label : public Control {
 public:
  using Control::Control;
  std::string Caption() const;
  void SetCaption(std::string_view caption);
};

// TEdit: the one-line word box. Every change of its text, by the user or by
// SetText, raises the change event once; setting the text it already has
// raises none.
class Edit : public Control {
 public:
  using Control::Control;
  std::string Text() const;
  void SetText(std::string_view text);
  void OnChange(Handler handler) { on_change_ = std::move(handler); }

  // Called by the backend when the text has changed.
  void Changed() const { Raise(on_change_); }

 private:
  Handler on_change_;
};

// TMemo: a multi-line text area, shown as plain text.
class Memo : public Control {
 public:
  using Control::Control;
  void Clear();
  // Appends `line` (UTF-8) as a line of its own, as plain text. What cannot
  // be shown as it is shows as U+FFFD, and so does Lines() afterwards: a NUL
  // (which would end a control's text) and each byte that is not UTF-8.
  // Afterwards the view shows the text from its start and the caret is
  // there too, so that what the user types goes where they look.
  void AddLine(std::string_view line);
  std::vector<std::string> Lines() const;
};

// TBitBtn: a push button. A click raises its click event and, when the
// layout gives it a modal result, sets its form's modal result to it.
class BitBtn : public Control {
 public:
  enum class Kind {
    kCustom,  // the layout's caption and no glyph
    kOk,      // the platform's OK glyph
  };

  using Control::Control;
  std::string Caption() const;
  Kind GetKind() const;
  ModalResult GetModalResult() const;
  bool IsDefault() const;
  // Clicks it as the user would.
  void Click();
  void OnClick(Handler handler) { on_click_ = std::move(handler); }

  // Called by the backend on every click.
  void Clicked() const;

 private:
  // Counts the clicks besides the click event's handler.
  friend class testing::ClickCounter;

  Handler on_click_;
};

// TImage: a picture that the layout names, decoded when the form is built.
class Image : public Control {
 public:
  using Control::Control;
  // The size of the picture itself (not of the control).
  Size PictureSize() const;
};

// TMenuItem: a menu of the menu bar, or a command in a menu.
class MenuItem : public Component {
 public:
  using Component::Component;
  std::string Caption() const;
  // Chooses it as the user would; raises its click event.
  void Click();
  void OnClick(Handler handler) { on_click_ = std::move(handler); }

  // Called by the backend when the item has been chosen.
  void Clicked() const { Raise(on_click_); }

 private:
  Handler on_click_;
};

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_CONTROLS_H_
