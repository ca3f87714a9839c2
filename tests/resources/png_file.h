#ifndef VORBIX_TESTS_RESOURCES_PNG_FILE_H_
#define VORBIX_TESTS_RESOURCES_PNG_FILE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tests/resources/byte_reader.h"

namespace vorbix::testing {

struct PngChunk {
  std::string type;
  Bytes data;
  std::uint32_t stored_crc = 0;
  bool crc_ok = false;  // the stored CRC matches type and data
};

struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bit_depth = 0;
  int color_type = 0;
  int compression = 0;
  int filter = 0;
  int interlace = 0;
};

// The CRC-32 that PNG chunks carry (ISO 3309, as in zlib).
std::uint32_t PngCrc(ByteSpan bytes);

// The chunks of a PNG file, IHDR first and IEND last. Throws FormatError when
// the signature is wrong, a chunk is cut short, or the file does not open with
// IHDR or close with IEND. Bad CRCs are reported in the chunks, not thrown.
std::vector<PngChunk> ParsePngChunks(ByteSpan bytes);

// The fields of an IHDR chunk; throws FormatError unless it holds 13 bytes.
PngHeader ParsePngHeader(const PngChunk& ihdr);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_RESOURCES_PNG_FILE_H_
