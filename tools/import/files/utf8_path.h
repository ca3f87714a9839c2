#ifndef VORBIX_TOOLS_IMPORT_FILES_UTF8_PATH_H_
#define VORBIX_TOOLS_IMPORT_FILES_UTF8_PATH_H_

#include <cstdio>
#include <filesystem>
#include <string>

namespace vorbix {

// Paths are UTF-8 text inside the program. std::filesystem::path takes a
// plain string in the system's code page on Windows (the bytes as they are on
// Linux), so every path goes through these two on its way in and out.
std::filesystem::path Utf8Path(const std::string& utf8);
std::string PathText(const std::filesystem::path& path);

// std::fopen for a UTF-8 path: on Windows through the UTF-16 name.
std::FILE* OpenFile(const std::string& utf8, const char* mode);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_FILES_UTF8_PATH_H_
