#include "tools/current_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

namespace vorbix {

#ifdef _WIN32

std::string EnterFolder(const std::string& folder) {
  const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, folder.data(),
                                         static_cast<int>(folder.size()), nullptr, 0);
  if (size <= 0) return std::strerror(ENOENT);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, folder.data(),
                        static_cast<int>(folder.size()), wide.data(), size);
  if (::SetCurrentDirectoryW(wide.c_str())) return "";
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

}  // namespace vorbix
