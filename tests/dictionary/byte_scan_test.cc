// The block-wise scans must agree with a byte-by-byte reading at every place
// in and around a block.

#include "dictionary/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace vorbix {
namespace {

const char* SlowLoneCr(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n')) return s.data() + i;
  }
  return s.data() + s.size();
}

TEST(ByteScanTest, AgreesWithAByteByByteScanEverywhere) {
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t at = 0; at < size; ++at) {
      for (const char* pattern : {"\r", "\r\n", "\n\r", "\r\r\n"}) {
        std::string s(size, 'a');
        s.replace(at, std::string(pattern).size(), pattern);
        s.resize(size);
        const char* begin = s.data();
        const char* end = begin + s.size();
        EXPECT_EQ(FindLoneCr(begin, end), SlowLoneCr(s)) << size << " " << at;
        std::size_t lf = 0;
        for (char c : s) lf += c == '\n';
        EXPECT_EQ(CountByte(begin, end, '\n'), lf) << size << " " << at;
      }
    }
  }
}

}  // namespace
}  // namespace vorbix
