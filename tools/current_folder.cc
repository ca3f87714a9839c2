/*
 * Changes the current directory of the whole process, so relative paths used afterwards start from
 * the new folder. The Windows version turns system error codes into errno values, so that both
 * versions take their words from strerror().
 */
#include "tools/current_folder.h"

#ifdef _WIN32
#include <windows.h>

#include <optional>

#include "platform/windows_text.h"
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

namespace vorbix {

#ifdef _WIN32

std::string EnterFolder(const std::string& folder) {
  // Bytes that are not UTF-8 name no folder, nor does "".
  const std::optional<std::wstring> wide = WidenExact(folder);
  if (!wide || wide->empty()) return std::strerror(ENOENT);
  if (::SetCurrentDirectoryW(wide->c_str())) return "";
  switch (::GetLastError()) {
    case ERROR_DIRECTORY:
      return std::strerror(ENOTDIR);
    case ERROR_ACCESS_DENIED:
      return std::strerror(EACCES);
    case ERROR_FILENAME_EXCED_RANGE:
      return std::strerror(ENAMETOOLONG);
    // Other codes, a missing path among them, are reported as ENOENT.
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

}  // namespace vorbix
