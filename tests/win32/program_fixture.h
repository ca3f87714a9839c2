#ifndef VORBIX_TESTS_WIN32_PROGRAM_FIXTURE_H_
#define VORBIX_TESTS_WIN32_PROGRAM_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/main.h"
#include "gui/application.h"
#include "gui/win32/native.h"

namespace vorbix::testing::win32_test {

// The program's start-up on the Win32 backend, in a fresh current folder
// that holds (or lacks) the word lists.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest();
  ~ProgramTest() override;

  // Writes share/english and share/turkish with these lines.
  void WriteLists(std::string_view english, std::string_view turkish) const;
  // The list pair that the lookup tests use: Turkish letters on both sides.
  void WriteSampleLists() const;
  // Initialises the application and creates the main window, as the program
  // does.
  void Start();

  static HWND Window(const gui::Form& form) { return form.GetNative().window; }
  static HWND Window(const gui::Component& control) { return control.GetNative().window; }

  gui::Application application_;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace vorbix::testing::win32_test

#endif  // VORBIX_TESTS_WIN32_PROGRAM_FIXTURE_H_
