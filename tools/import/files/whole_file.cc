/*
 * Reads a file into one string in chunks of 64 KiB, up to a limit, and reports failures as
 * ImportError.
 */
#include "tools/import/files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/import/files/import_error.h"
#include "tools/import/files/utf8_path.h"

namespace vorbix {

std::string SizeText(std::uint64_t bytes) {
  // Zero counts as whole: 0 gives "0 MiB", 1048576 gives "1 MiB" and 1000 gives "1000 bytes".
  if (bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::string ReadWholeFile(const std::string& path, std::uint64_t limit, std::string_view what) {
  auto fail = [&path](std::string_view failure) {
    throw ImportError(ErrorAt(path, 0, std::string(failure) + ": " + std::strerror(errno)));
  };
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenFile(path, "rb"), &std::fclose);
  if (!file) fail("cannot open");
  std::string bytes;
  char chunk[64 * 1024];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    // Zero stands for the end of the file or an error, so ferror() decides.
    if (got == 0) {
      if (std::ferror(file.get())) fail("cannot read");
      return bytes;
    }
    // Checked before appending, so the string never grows past the limit; exactly `limit` bytes
    // still pass.
    if (bytes.size() + got > limit) {
      throw ImportError(ErrorAt(
          path, 0,
          std::string(what) + " larger than the " + SizeText(limit) + " this program reads"));
    }
    bytes.append(chunk, got);
  }
}

}  // namespace vorbix
