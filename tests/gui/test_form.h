#ifndef VORBIX_TESTS_GUI_TEST_FORM_H_
#define VORBIX_TESTS_GUI_TEST_FORM_H_

// Forms for the layer's own tests, built from the test layouts in layouts/.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "gui/application.h"
#include "gui/controls.h"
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
  // Runs on every change of the form's word box, with its text.
  std::function<void(const std::string&)> on_edit;
};

inline TestFormScript& Script() {
  static TestFormScript script;
  return script;
}

// Layout TTESTFORM: one word box, centred on the desktop, with a client
// area of 200 x 100.
class TestForm : public gui::Form {
 public:
  TestForm() : gui::Form("TTESTFORM") {}

  gui::Edit* Edit1 = nullptr;

 protected:
  void ReadLayout() override {
    TestFormScript& script = Script();
    script.reference_set_at_layout = script.reference != nullptr && *script.reference == this;
    if (script.layout_throws) throw std::runtime_error("Layout unreadable");
    Edit1 = Find<gui::Edit>("Edit1");
    OnCreate([this] {
      TestFormScript& s = Script();
      s.reference_set_at_create = s.reference != nullptr && *s.reference == this;
      if (s.on_create) s.on_create(*this);
    });
    OnClose([](gui::CloseAction& action) {
      if (Script().on_close) Script().on_close(action);
    });
    Edit1->OnChange([this] {
      if (Script().on_edit) Script().on_edit(Edit1->Text());
    });
  }
};

// Layout TTESTDIALOG: a word box, "&OK" (the default button, result 1, the
// OK glyph), "&Retry" (result 4) and "&Help" (no result).
class TestDialog : public gui::Form {
 public:
  TestDialog() : gui::Form("TTESTDIALOG") {}

  gui::Edit* Edit1 = nullptr;
  gui::BitBtn* OkButton = nullptr;
  gui::BitBtn* RetryButton = nullptr;
  gui::BitBtn* HelpButton = nullptr;

 protected:
  void ReadLayout() override {
    Edit1 = Find<gui::Edit>("Edit1");
    OkButton = Find<gui::BitBtn>("OkButton");
    RetryButton = Find<gui::BitBtn>("RetryButton");
    HelpButton = Find<gui::BitBtn>("HelpButton");
  }
};

// An application of its own, initialised, and the test forms' script as
// new, fresh for each test: what one test's forms did must not reach the
// next.
class FreshApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Script() = TestFormScript();
    application_.Initialize();
  }
  void TearDown() override { Script() = TestFormScript(); }

  gui::Application application_;
};

// A main form and a dialog built from the test layouts, in a fresh
// application.
class FormAndDialogTest : public FreshApplicationTest {
 protected:
  void SetUp() override {
    FreshApplicationTest::SetUp();
    application_.CreateForm(main_form_);
    application_.CreateForm(dialog_);
  }

  TestForm* main_form_ = nullptr;
  TestDialog* dialog_ = nullptr;
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_GUI_TEST_FORM_H_
