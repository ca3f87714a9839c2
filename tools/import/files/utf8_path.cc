/*
 * Converts between UTF-8 strings and paths through std::u8string, whose type tells std::filesystem
 * the encoding whatever the system's code page is.
 */
#include "tools/import/files/utf8_path.h"

namespace vorbix {

std::filesystem::path Utf8Path(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathText(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

std::FILE* OpenFile(const std::string& utf8, const char* mode) {
#ifdef _WIN32
  // Mode letters such as "rb" are ASCII, so widening them char by char is exact.
  const std::string narrow_mode(mode);
  return ::_wfopen(Utf8Path(utf8).c_str(),
                   std::wstring(narrow_mode.begin(), narrow_mode.end()).c_str());
#else
  return std::fopen(utf8.c_str(), mode);
#endif
}

}  // namespace vorbix
