// What the word lists meet on Windows alone: the open without sharing as
// Windows enforces it, device names, and paths that reach CreateFileW as
// UTF-16.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/word_list.h"
#include "tests/support/io_error_of.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

using testing::ErrorOf;

// "Şule'nin sözlüğü/İçerik" and its letters: dotted and dotless i in both
// cases, and the other Turkish letters beyond ASCII.
constexpr char kTurkishFolder[] = "\xC5\x9Eule'nin s\xC3\xB6zl\xC3\xBC\xC4\x9F\xC3\xBC";
constexpr char kTurkishLetters[] = "\xC4\xB0\xC4\xB1\xC3\x87\xC3\xA7\xC4\x9E\xC4\x9F";

std::filesystem::path Utf8Path(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Opens `path` as any other program would that shares everything.
HANDLE OpenShared(const std::filesystem::path& path) {
  return ::CreateFileW(path.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

class WindowsFilesTest : public ::testing::Test {
 protected:
  void WriteList(const std::string& utf8_path, const std::string& bytes) {
    const std::filesystem::path path = folder_.Path() / Utf8Path(utf8_path);
    std::filesystem::create_directories(path.parent_path());
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << utf8_path;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
    ASSERT_EQ(written, bytes.size());
  }

  testing::TempFolder folder_;
  WordList list_;
};

TEST_F(WindowsFilesTest, AnOpenListIsRefusedToEveryOtherOpen) {
  WriteList("share/english", "apple\n");
  list_.Bind("share/english");
  list_.Open();

  // Another program, even one that would share everything, is kept out.
  const HANDLE other = OpenShared(folder_.Path() / "share" / "english");
  const DWORD error = ::GetLastError();
  EXPECT_EQ(other, INVALID_HANDLE_VALUE);
  if (other != INVALID_HANDLE_VALUE) ::CloseHandle(other);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_SHARING_VIOLATION));

  // A second list, by either separator, is told "Access denied".
  for (const char* path : {"share/english", "share\\english"}) {
    WordList second;
    second.Bind(path);
    EXPECT_EQ(ErrorOf([&] { second.Open(); }), "Access denied") << path;
    EXPECT_FALSE(second.IsOpen()) << path;
  }

  // The list's own reopening is no conflict, and once it is closed others
  // get in.
  list_.Open();
  EXPECT_EQ(list_.ReadLine(), "apple");
  list_.Close();
  const HANDLE after = OpenShared(folder_.Path() / "share" / "english");
  EXPECT_NE(after, INVALID_HANDLE_VALUE);
  if (after != INVALID_HANDLE_VALUE) ::CloseHandle(after);
}

TEST_F(WindowsFilesTest, AFileHeldByAnotherProgramIsAccessDenied) {
  WriteList("share/english", "apple\n");
  // Held without sharing, as a second copy of this program would hold it.
  const HANDLE held = ::CreateFileW((folder_.Path() / "share" / "english").c_str(), GENERIC_READ, 0,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  list_.Bind("share/english");
  EXPECT_EQ(ErrorOf([&] { list_.Open(); }), "Access denied");
  EXPECT_FALSE(list_.IsOpen());
  ::CloseHandle(held);
  list_.Open();
  EXPECT_EQ(list_.ReadLine(), "apple");
}

TEST_F(WindowsFilesTest, FailuresHaveTheLinuxTexts) {
  WriteList("share/english", "apple\n");
  struct Case {
    const char* path;
    const char* error;
  } cases[] = {
      {"share/turkish", "File not found"},
      {"share\\turkish", "File not found"},
      {"nofolder/english", "Invalid filename"},
      {"nofolder\\english", "Invalid filename"},
      {"share/english/below", "Invalid filename"},
      {"share", "Access denied"},
      {"share\\", "Access denied"},
      // Device names stand for the device in every folder.
      {"NUL", "Not a regular file"},
      {"share\\nul", "Not a regular file"},
      // Not UTF-8, so not a name Windows could be given.
      {"share/\xFF", "Invalid filename"},
  };
  for (const Case& c : cases) {
    list_.Bind(c.path);
    EXPECT_EQ(ErrorOf([&] { list_.Open(); }), c.error) << c.path;
    EXPECT_FALSE(list_.IsOpen()) << c.path;
  }
  EXPECT_FALSE(std::filesystem::exists("share/turkish")) << "an open must never create a file";
}

TEST_F(WindowsFilesTest, TurkishLettersInFoldersAndNamesWithEitherSlash) {
  const std::string folder = kTurkishFolder;
  const std::string name = std::string("share/") + kTurkishLetters;
  WriteList(folder + "/share/english", "apple\n");
  WriteList(folder + "/" + name, "elma\n");
  const std::vector<std::string> paths = {folder + "/share/english", folder + "\\share\\english",
                                          folder + "/share\\english", folder + "/" + name,
                                          folder + "\\share\\" + kTurkishLetters};
  for (const std::string& path : paths) {
    list_.Bind(path);
    list_.Open();
    EXPECT_FALSE(list_.AtEnd()) << path;
    list_.Close();
  }
  // And a relative path from a current folder whose name holds them.
  std::filesystem::current_path(folder_.Path() / Utf8Path(folder));
  list_.Bind(name);
  list_.Open();
  EXPECT_EQ(list_.ReadLine(), "elma");
  list_.Close();
  list_.Bind(std::string("share\\") + kTurkishLetters + "x");
  EXPECT_EQ(ErrorOf([&] { list_.Open(); }), "File not found");
}

}  // namespace
}  // namespace vorbix
