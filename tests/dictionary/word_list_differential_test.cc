// The fast reader and lookup against the plain byte-by-byte reference, on many
// generated lists: mixed line ends, byte 26, byte-order marks, long lines and
// lines that straddle the ends of small buffers. The seeds are fixed, so a
// failure names the seed and the bytes that reproduce it.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/byte_scan.h"
#include "dictionary/byte_scan_dispatch.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/random_lists.h"
#include "tests/support/reference_word_list.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

using testing::Quoted;
using testing::RandomList;
using testing::RandomTexts;
using testing::ReferenceLines;
using testing::ReferenceLookUp;

constexpr std::uint32_t kSeeds = 400;

// Below the size of a vector, just above it (the scans look two bytes
// ahead), a few vectors, and the size the program uses.
constexpr std::size_t kBufferSizes[] = {1, 2, 3, 5, 16, 17, 33, 34, 35, 47, 64, 100, 257, 65536};

class DifferentialTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
};

TEST_F(DifferentialTest, ReaderAndLookupAgreeWithTheReference) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 random(seed);
    const std::string english = RandomList(random);
    const std::string turkish = RandomList(random);
    const std::size_t buffer_size = kBufferSizes[random() % std::size(kBufferSizes)];
    folder_.Write("english", english);
    folder_.Write("turkish", turkish);
    const std::string context = "seed " + std::to_string(seed) + ", buffer size " +
                                std::to_string(buffer_size) + ", english " + Quoted(english) +
                                ", turkish " + Quoted(turkish);

    {
      WordList list(buffer_size);
      list.Bind("english");
      list.Open();
      std::vector<std::string> lines;
      while (!list.AtEnd() && lines.size() <= english.size()) lines.push_back(list.ReadLine());
      ASSERT_EQ(lines, ReferenceLines(english)) << context;
    }

    WordList english_list(buffer_size);
    WordList turkish_list(buffer_size);
    english_list.Bind("english");
    turkish_list.Bind("turkish");
    for (const std::string& text : RandomTexts(random, english)) {
      ASSERT_EQ(LookUp(english_list, turkish_list, text), ReferenceLookUp(english, turkish, text))
          << context << ", text " << Quoted(text);
    }
  }
}

// Every way of scanning that this processor runs gives the answers of the
// byte-wise one, at every start in a buffer and for every length of it, so
// that the vector paths also meet line ends at each place in a vector and
// at the edges of the buffer.
TEST(ScanKindsTest, AgreeWithTheByteWiseScans) {
  const std::vector<const internal::ByteScans*> kinds = internal::AvailableScans();
  ASSERT_EQ(std::string(kinds.front()->name), "portable");
  const internal::ByteScans& portable = *kinds.front();
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    const std::string bytes = RandomList(random).substr(0, 150);
    const std::string prefixes[] = {"a", "ab", "b\xC3", std::string(1 + random() % 40, 'a')};
    const char* const data = bytes.data();
    for (std::size_t begin = 0; begin <= bytes.size(); begin += 1 + random() % 3) {
      for (std::size_t end = begin; end <= bytes.size(); ++end) {
        const char* const b = data + begin;
        const char* const e = data + end;
        const auto context = [&] {
          return "seed " + std::to_string(seed) + ", bytes " +
                 Quoted(bytes.substr(begin, end - begin));
        };
        for (const internal::ByteScans* kind : kinds) {
          if (kind->find_line_end(b, e) != portable.find_line_end(b, e)) {
            ADD_FAILURE() << kind->name << " find_line_end, " << context();
          }
          for (const std::string& prefix : prefixes) {
            const LineScan got = kind->scan_lines(b, e, prefix.data(), prefix.size());
            const LineScan want = portable.scan_lines(b, e, prefix.data(), prefix.size());
            if (got.stop != want.stop || got.line_ends != want.line_ends ||
                got.found != want.found) {
              ADD_FAILURE() << kind->name << " scan_lines, prefix " << Quoted(prefix) << ", "
                            << context() << ": stops at " << got.stop - b << " after "
                            << got.line_ends << " line ends, found " << got.found
                            << "; byte-wise: " << want.stop - b << ", " << want.line_ends << ", "
                            << want.found;
            }
          }
          for (const std::uint64_t count :
               {std::uint64_t{1}, std::uint64_t{7}, ~std::uint64_t{0}}) {
            const LineSkip got = kind->skip_line_ends(b, e, count);
            const LineSkip want = portable.skip_line_ends(b, e, count);
            if (got.stop != want.stop || got.line_ends != want.line_ends) {
              ADD_FAILURE() << kind->name << " skip_line_ends, count " << count << ", " << context()
                            << ": stops at " << got.stop - b << " after " << got.line_ends
                            << "; byte-wise: " << want.stop - b << ", " << want.line_ends;
            }
          }
        }
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

// Lines ended by LF alone, as most lists have them, are passed over many
// vectors at a time: a CR or a byte 26 anywhere among them, and a count
// reached anywhere, must stop the skip where the byte-wise one stops.
TEST(ScanKindsTest, SkipLongRunsOfLfLinesAsTheByteWiseSkip) {
  const std::vector<const internal::ByteScans*> kinds = internal::AvailableScans();
  const internal::ByteScans& portable = *kinds.front();
  std::string lines;
  for (int i = 0; i < 200; ++i) lines += std::string(1 + i % 5, 'a') + "\n";
  for (const char odd : {'\x1a', '\r'}) {
    for (std::size_t at = 0; at < lines.size(); at += 7) {
      std::string bytes = lines;
      bytes[at] = odd;
      const char* const b = bytes.data();
      const char* const e = b + bytes.size();
      for (const std::uint64_t count : {std::uint64_t{1}, std::uint64_t{90}, ~std::uint64_t{0}}) {
        const LineSkip want = portable.skip_line_ends(b, e, count);
        for (const internal::ByteScans* kind : kinds) {
          const LineSkip got = kind->skip_line_ends(b, e, count);
          EXPECT_EQ(got.stop - b, want.stop - b)
              << kind->name << ", byte " << int{odd} << " at " << at << ", count " << count;
          EXPECT_EQ(got.line_ends, want.line_ends) << kind->name << ", at " << at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorbix
