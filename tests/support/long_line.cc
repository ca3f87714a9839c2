/*
 * Builds the line from whole copies of one block and a cut last one.
 */
#include "tests/support/long_line.h"

namespace vorbix::testing {

std::string LongLine(std::size_t size, char first) {
  std::string block(4093, 'x');
  for (std::size_t i = 0; i < block.size(); ++i) {
    // The i / 251 term shifts the pattern, which would otherwise repeat every 26 letters.
    block[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  }
  std::string line;
  line.reserve(size);
  while (line.size() + block.size() <= size) line += block;
  line.append(block, 0, size - line.size());
  if (size > 0) line[0] = first;
  return line;
}

}  // namespace vorbix::testing
