// The block-wise scans must agree with a byte-by-byte reading at every place
// in and around a block.

#include "dictionary/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace vorbix {
namespace {

// The plain reference for the fast scan: an LF counts, and a CR counts unless an LF follows it, so
// CR LF is one line end. In "\r\r\n" the first CR and the LF count, which gives 2.
std::size_t SlowLineEnds(const std::string& s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' || (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'))) ++count;
  }
  return count;
}

TEST(ByteScanTest, AgreesWithAByteByByteScanEverywhere) {
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t at = 0; at < size; ++at) {
      for (const char* pattern : {"\r", "\r\n", "\n\r", "\r\r\n"}) {
        std::string s(size, 'a');
        s.replace(at, std::string(pattern).size(), pattern);
        // Near the end the replacement makes the string longer; cutting it back leaves a
        // broken-off pattern, such as a lone CR from "\r\n" at the last place.
        s.resize(size);
        const char* begin = s.data();
        const char* end = begin + s.size();
        EXPECT_EQ(CountLineEnds(begin, end), SlowLineEnds(s)) << size << " " << at;
        std::size_t lf = 0;
        for (char c : s) lf += c == '\n';
        EXPECT_EQ(CountByte(begin, end, '\n'), lf) << size << " " << at;
      }
    }
  }
}

}  // namespace
}  // namespace vorbix
