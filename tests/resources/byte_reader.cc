/*
 * Loads a file into memory and walks a byte range with a cursor, `offset_`. The fixed-size reads
 * go through Take, which checks the length with Need before it moves the cursor, so a read that
 * throws leaves the position unchanged. The integers are put together byte by byte, so the result
 * does not depend on the byte order of the host.
 */
#include "tests/resources/byte_reader.h"

#include <fstream>
#include <iterator>

namespace vorbix::testing {

Bytes ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void ByteReader::Need(std::size_t count) const {
  if (count > Remaining()) {
    throw FormatError("truncated at offset " + std::to_string(offset_) + ": " +
                      std::to_string(count) + " bytes needed, " + std::to_string(Remaining()) +
                      " left");
  }
}

std::uint8_t ByteReader::U8() { return Take(1)[0]; }

std::uint16_t ByteReader::U16Le() {
  ByteSpan b = Take(2);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ByteReader::U32Le() {
  ByteSpan b = Take(4);
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::int32_t ByteReader::I32Le() { return static_cast<std::int32_t>(U32Le()); }

std::uint32_t ByteReader::U32Be() {
  ByteSpan b = Take(4);
  return (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
         (static_cast<std::uint32_t>(b[2]) << 8) | static_cast<std::uint32_t>(b[3]);
}

// The span points into the caller's bytes and is not a copy, so those bytes must outlive it.
ByteSpan ByteReader::Take(std::size_t count) {
  Need(count);
  ByteSpan out = bytes_.subspan(offset_, count);
  offset_ += count;
  return out;
}

void ByteReader::Seek(std::size_t offset) {
  if (offset > bytes_.size()) {
    throw FormatError("offset " + std::to_string(offset) + " lies past the end (" +
                      std::to_string(bytes_.size()) + " bytes)");
  }
  offset_ = offset;
}

void ByteReader::Align(std::size_t alignment) {
  // The second modulo turns a full step into none: with alignment 4, offset 8 gives (4 - 0) % 4 =
  // 0 and offset 6 gives 2. `alignment` must not be zero.
  std::size_t pad = (alignment - offset_ % alignment) % alignment;
  offset_ += pad < Remaining() ? pad : Remaining();
}

}  // namespace vorbix::testing
