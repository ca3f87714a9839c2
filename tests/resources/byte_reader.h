#ifndef VORBIX_TESTS_RESOURCES_BYTE_READER_H_
#define VORBIX_TESTS_RESOURCES_BYTE_READER_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorbix::testing {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// A file that does not hold what its format says: the message tells where and
// what.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file; throws std::runtime_error naming the path when it cannot be
// read.
Bytes ReadFileBytes(const std::filesystem::path& path);

// Reads fixed-size fields from a byte range, never past its end: a read that
// does not fit throws FormatError with the offset.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  std::uint8_t U8();
  std::uint16_t U16Le();
  std::uint32_t U32Le();
  std::int32_t I32Le();
  std::uint32_t U32Be();
  ByteSpan Take(std::size_t count);
  void Skip(std::size_t count) { Take(count); }
  // Moves to an absolute offset, which may be the end but not past it.
  void Seek(std::size_t offset);
  // Skips to the next multiple of `alignment` (or the end, whichever is first).
  void Align(std::size_t alignment);

 private:
  void Need(std::size_t count) const;

  ByteSpan bytes_;
  std::size_t offset_ = 0;
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_RESOURCES_BYTE_READER_H_
