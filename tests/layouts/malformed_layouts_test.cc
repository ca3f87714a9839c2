// Layouts whose menus the windows cannot build, read by the backend's
// BuildForm as it reads the program's own: each is refused with an error
// that names the layout, and the application goes on without the form.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gui/application.h"
#include "gui/form.h"

namespace vorbix::gui {
namespace {

std::string& NextLayout() {
  static std::string name;
  return name;
}

class MalformedForm : public Form {
 public:
  MalformedForm() : Form(NextLayout()) {}

 protected:
  void ReadLayout() override {}
};

TEST(MalformedLayoutsTest, BuildFormRefusesMenusItCannotBuild) {
  Application application;
  application.Initialize();
  struct Case {
    const char* layout;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"TMALFORMEDMENUSINEACHOTHER",
       "menu MenuItem1 holds the menu MenuItem2, which is not supported"},
      {"TMALFORMEDMENUINMENU", "menu MenuItem1 names no command MenuItem2"},
      {"TMALFORMEDMENUSEPARATOR", "menu MenuItem1 names no command separator"},
      {"TMALFORMEDUNDEFINEDACTION", "menu MenuItem1 names no command MenuItem5"},
      {"TMALFORMEDBARLISTSTWICE", "menu bar MainMenu1 lists MenuItem1 twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    NextLayout() = c.layout;
    MalformedForm* form = nullptr;
    try {
      application.CreateForm(form);
      ADD_FAILURE() << "built";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "Layout " + std::string(c.layout) + " is damaged: " + c.message);
    }
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
  }
}

}  // namespace
}  // namespace vorbix::gui
