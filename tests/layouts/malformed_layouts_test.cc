// Layouts whose menus the windows cannot build, read by the backend's
// BuildForm as it reads the program's own: each is refused with an error
// that names the layout, and the application goes on without the form.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "gui/application.h"
#include "gui/form.h"
#include "tests/layouts/malformed_menus.h"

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
  for (const vorbix::testing::MalformedMenu& c : vorbix::testing::kMalformedMenus) {
    SCOPED_TRACE(c.resource);
    NextLayout() = c.resource;
    MalformedForm* form = nullptr;
    try {
      application.CreateForm(form);
      ADD_FAILURE() << "built";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "Layout " + std::string(c.resource) + " is damaged: " + c.message);
    }
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
  }
}

}  // namespace
}  // namespace vorbix::gui
