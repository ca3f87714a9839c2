#ifndef VORBIX_TESTS_GUI_TEST_FORM_H_
#define VORBIX_TESTS_GUI_TEST_FORM_H_

#include <QLineEdit>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <string>

#include "gui/application.h"
#include "gui/form.h"

namespace vorbix::testing {

class TestForm;

// What the next TestForm to be created does and what it saw. Tests reset it
// before each use.
struct TestFormScript {
  // The reference the test passes to CreateForm(), checked while the layout
  // is read and while the create handler runs.
  TestForm** reference = nullptr;
  bool reference_set_at_layout = false;
  bool reference_set_at_create = false;
  bool layout_throws = false;
  std::function<void(gui::Form&)> on_create;
  std::function<void(gui::CloseAction&)> on_close;
  // Runs on every change of the form's line edit.
  std::function<void(const QString&)> on_edit;
};

inline TestFormScript& Script() {
  static TestFormScript script;
  return script;
}

// A small form built in code: one line edit, centred on the desktop, with a
// client area of 200 x 100.
class TestForm : public gui::Form {
 public:
  QLineEdit* edit = nullptr;

 protected:
  void ReadLayout() override {
    TestFormScript& script = Script();
    script.reference_set_at_layout = script.reference != nullptr && *script.reference == this;
    if (script.layout_throws) throw std::runtime_error("Layout unreadable");
    setObjectName("TestForm");
    setProperty("position", "desktopCenter");
    setProperty("clientSize", QSize(200, 100));
    edit = new QLineEdit(this);
    setCentralWidget(edit);
    OnCreate([this] {
      TestFormScript& s = Script();
      s.reference_set_at_create = s.reference != nullptr && *s.reference == this;
      if (s.on_create) s.on_create(*this);
    });
    OnClose([](gui::CloseAction& action) {
      if (Script().on_close) Script().on_close(action);
    });
    Connect(edit, &QLineEdit::textChanged, [this] {
      if (Script().on_edit) Script().on_edit(edit->text());
    });
  }
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_GUI_TEST_FORM_H_
