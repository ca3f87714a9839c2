#ifndef VORBIX_TOOLS_IMPORT_FILES_WHOLE_FILE_H_
#define VORBIX_TOOLS_IMPORT_FILES_WHOLE_FILE_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace vorbix {

// "256 MiB" for a whole number of MiB, else "N bytes".
std::string SizeText(std::uint64_t bytes);

// The bytes of the file at `path` (UTF-8), read whole. Throws ImportError
// naming `path` when it cannot be opened or read, or when it holds more than
// `limit` bytes ("`what` larger than the 64 MiB this program reads").
std::string ReadWholeFile(const std::string& path, std::uint64_t limit, std::string_view what);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_FILES_WHOLE_FILE_H_
