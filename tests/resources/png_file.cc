/*
 * Splits the bytes of a PNG into chunks and decodes the first of them into a PngHeader. Each chunk
 * is a big-endian length, a four-byte type, the data and a CRC. ParsePngHeader takes a chunk from
 * the list that ParsePngChunks returns and does not look at crc_ok, so a caller who cares must
 * check it first.
 */
#include "tests/resources/png_file.h"

#include <algorithm>
#include <array>

namespace vorbix::testing {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

}  // namespace

std::uint32_t PngCrc(ByteSpan bytes) {
  // Built once, on the first call: entry n is the effect of eight single-bit steps on the byte n.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::vector<PngChunk> ParsePngChunks(ByteSpan bytes) {
  ByteReader in(bytes);
  ByteSpan signature = in.Take(sizeof kSignature);
  if (!std::equal(signature.begin(), signature.end(), std::begin(kSignature))) {
    throw FormatError("no PNG signature");
  }
  std::vector<PngChunk> chunks;
  // The empty() test must come first, since back() on an empty vector is undefined.
  while (chunks.empty() || chunks.back().type != "IEND") {
    if (in.AtEnd()) throw FormatError("the file ends without an IEND chunk");
    std::size_t start = in.Offset();
    std::uint32_t length = in.U32Be();
    ByteSpan typed = in.Take(4);
    ByteSpan data = in.Take(length);
    PngChunk chunk;
    chunk.type.assign(typed.begin(), typed.end());
    chunk.data.assign(data.begin(), data.end());
    chunk.stored_crc = in.U32Be();
    // The CRC covers type and data but not the length field: for IHDR at offset 8 that is 13 + 4 =
    // 17 bytes from offset 12.
    chunk.crc_ok = chunk.stored_crc == PngCrc(bytes.subspan(start + 4, length + 4));
    if (chunks.empty() && chunk.type != "IHDR") {
      throw FormatError("the first chunk is " + chunk.type + ", not IHDR");
    }
    chunks.push_back(std::move(chunk));
  }
  if (!in.AtEnd()) {
    throw FormatError(std::to_string(in.Remaining()) + " bytes follow the IEND chunk");
  }
  return chunks;
}

PngHeader ParsePngHeader(const PngChunk& ihdr) {
  if (ihdr.type != "IHDR" || ihdr.data.size() != 13) {
    throw FormatError("not an IHDR chunk of 13 bytes");
  }
  ByteReader in(ihdr.data);
  PngHeader h;
  h.width = in.U32Be();
  h.height = in.U32Be();
  h.bit_depth = in.U8();
  h.color_type = in.U8();
  h.compression = in.U8();
  h.filter = in.U8();
  h.interlace = in.U8();
  return h;
}

}  // namespace vorbix::testing
