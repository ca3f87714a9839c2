/*
 * Puts the system's folder calls behind UTF-8 strings and reports failures as return values.
 * EnterFolder() changes the whole process, so relative paths used later, and CurrentFolderText(),
 * follow it.
 */
#include "tools/command_line/current_folder.h"

#ifdef _WIN32
#include <windows.h>

#include <optional>

#include "platform/windows_text.h"
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vorbix {

#ifdef _WIN32

std::string EnterFolder(const std::string& folder) {
  // Bytes that are not UTF-8 name no folder, nor does "".
  const std::optional<std::wstring> wide = WidenExact(folder);
  if (!wide || wide->empty()) return std::strerror(ENOENT);
  if (::SetCurrentDirectoryW(wide->c_str())) return "";
  // Windows' codes are mapped to errno values to get the C library's words; a code not listed here
  // reads as a missing folder.
  switch (::GetLastError()) {
    case ERROR_DIRECTORY:
      return std::strerror(ENOTDIR);
    case ERROR_ACCESS_DENIED:
      return std::strerror(EACCES);
    case ERROR_FILENAME_EXCED_RANGE:
      return std::strerror(ENAMETOOLONG);
    default:
      return std::strerror(ENOENT);
  }
}

#else

std::string EnterFolder(const std::string& folder) {
  if (::chdir(folder.c_str()) == 0) return "";
  return std::strerror(errno);
}

#endif

namespace {

// u8string() gives char8_t units, which are copied one by one into a plain string.
std::string Utf8Text(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace

std::string CurrentFolderText() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string() : Utf8Text(folder);
}

std::string RunningProgramFolder() {
#ifdef _WIN32
  const std::string program = RunningProgramPath();
  if (program.empty()) return "";
  // Built from char8_t so that the bytes are taken as UTF-8; plain char would be read in the ANSI
  // code page.
  const std::filesystem::path path(std::u8string(program.begin(), program.end()));
#else
  std::error_code error;
  // Linux's link to the running executable; where it cannot be read, the result is "".
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
#endif
  return Utf8Text(path.parent_path());
}

}  // namespace vorbix
