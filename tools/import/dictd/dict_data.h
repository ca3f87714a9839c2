#ifndef VORBIX_TOOLS_IMPORT_DICTD_DICT_DATA_H_
#define VORBIX_TOOLS_IMPORT_DICTD_DICT_DATA_H_

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace vorbix {

// Told how many bytes of the file have been read so far, and of how many.
using ReadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// True for the names of dictzip (gzip) data: those ending in ".dz" or ".gz".
bool IsCompressedDictName(std::string_view path);

// Reads the uncompressed data of the dictd data file at `path` and returns its
// first `keep` bytes (all of them when it is shorter). A compressed file
// (IsCompressedDictName()) is inflated to its very end even past `keep`, so
// that a truncated or corrupt one is refused however far in the damage lies;
// a plain one is read no further than `keep`. Memory holds `keep` bytes and a
// fixed buffer. Throws ImportError naming `path` when the file cannot be
// opened or read, or is not whole, valid gzip data.
std::string ReadDictData(const std::string& path, std::uint64_t keep,
                         const ReadProgress& progress = {});

// The size of the open `file`, which is left at its start again; 0 where it
// cannot be told. Files over 2 GiB included, also on Windows, where `long`
// has 32 bits.
std::uint64_t SizeOfOpenFile(std::FILE* file);

// The same for the bytes of such a file, `name` standing in error messages.
std::string DecodeDictData(std::string_view bytes, bool compressed, std::uint64_t keep,
                           std::string_view name);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_DICT_DATA_H_
