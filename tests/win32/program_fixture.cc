/*
 * Runs a test inside a temporary current folder: the constructor enters it, the writers fill its
 * share subfolder, and the destructor closes the lists, goes back and deletes it.
 */
#include "tests/win32/program_fixture.h"

#include <fstream>
#include <stdexcept>

#include "dictionary/word_lists.h"

namespace vorbix::testing::win32_test {
namespace {

std::filesystem::path NewFolder() {
  static int count = 0;
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("vorbix-win32-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count));
  // Process ids are reused, so a folder of this name may be left from an earlier run.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps each "\n" from becoming "\r\n" on Windows.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

ProgramTest::ProgramTest() : previous_(std::filesystem::current_path()), folder_(NewFolder()) {
  std::filesystem::current_path(folder_);
}

ProgramTest::~ProgramTest() {
  // Open lists cannot be removed on Windows: they are opened without sharing.
  CloseWordLists(EnglishFile, TurkishFile);
  std::error_code ignored;
  // Leave first: Windows does not remove a process's current folder. The error code keeps the
  // destructor from throwing.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(folder_, ignored);
}

void ProgramTest::WriteLists(std::string_view english, std::string_view turkish) const {
  WriteFile(folder_ / "share" / "english", english);
  WriteFile(folder_ / "share" / "turkish", turkish);
}

void ProgramTest::WriteSampleLists() const {
  // Entries pair by line: "şeker", third here, answers with the third Turkish line, "sugar,
  // şeker".
  WriteLists("apple\nçiçek\nşeker\nİstanbul\nıslak\n",
             "elma\nflower (çiçek)\nsugar, şeker\nİstanbul şehri\nwet (ıslak)\n");
}

void ProgramTest::Start() {
  application_.Initialize();
  application_.CreateForm(Form1);
}

}  // namespace vorbix::testing::win32_test
