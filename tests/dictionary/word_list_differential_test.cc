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
#include "tests/support/reference_word_list.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

using testing::ReferenceLines;
using testing::ReferenceLookUp;

constexpr std::uint32_t kSeeds = 400;

// Below the size of a vector, just above it (the scans look two bytes
// ahead), a few vectors, and the size the program uses.
constexpr std::size_t kBufferSizes[] = {1, 2, 3, 5, 16, 17, 33, 34, 35, 47, 64, 100, 257, 65536};

// The bytes as a C string literal, so that a failing case can be copied out.
std::string Quoted(std::string_view bytes) {
  std::string quoted = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      quoted += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X\"\"", byte);
      quoted += escaped;
    }
  }
  return quoted + "\"";
}

// A list made of pieces: short words over few letters (so that prefixes
// recur), every kind of line end and runs of them, long lines, bytes that look
// like a line end to a careless scan, and now and then byte 26 or a
// byte-order mark.
std::string RandomList(std::mt19937& random) {
  static const char* const kEnds[] = {"\n", "\r", "\r\n", "\n\r", "\r\r\n", "\n\n"};
  static const char* const kOddBytes[] = {"\xC3\xA7", "\xEF\xBB\xBF", "\t", " ", "\x0B", "\x0C"};
  std::string bytes;
  if (random() % 6 == 0) bytes += "\xEF\xBB\xBF";
  const bool sub = random() % 4 == 0;
  const std::uint32_t pieces = random() % 60;
  for (std::uint32_t i = 0; i < pieces; ++i) {
    const std::uint32_t kind = random() % 100;
    if (kind < 50) {
      for (std::uint32_t n = random() % 7; n > 0; --n)
        bytes += static_cast<char>('a' + random() % 3);
    } else if (kind < 80) {
      bytes += kEnds[random() % std::size(kEnds)];
    } else if (kind < 87) {
      bytes += std::string(random() % 300, static_cast<char>('a' + random() % 2));
    } else if (kind < 97) {
      bytes += kOddBytes[random() % std::size(kOddBytes)];
    } else if (sub) {
      bytes += '\x1a';
    } else {
      bytes += std::string(1, '\0');
    }
  }
  return bytes;
}

// Texts to look up in `english`: beginnings of its lines, whole lines,
// lines with more after them, short random texts, and texts that hold a line
// end or byte 26.
std::vector<std::string> RandomTexts(std::mt19937& random, std::string_view english) {
  const std::vector<std::string> lines = ReferenceLines(english);
  std::vector<std::string> texts;
  for (int i = 0; i < 6; ++i) {
    if (lines.empty()) break;
    const std::string& line = lines[random() % lines.size()];
    texts.push_back(line.substr(0, 1 + random() % (line.size() + 1)));
  }
  if (!lines.empty()) texts.push_back(lines.back() + "a");
  for (int i = 0; i < 3; ++i) {
    std::string text;
    for (std::uint32_t n = 1 + random() % 4; n > 0; --n)
      text += static_cast<char>('a' + random() % 3);
    texts.push_back(text);
  }
  texts.push_back("a\nb");
  texts.push_back("a\x1a");
  texts.push_back("");
  return texts;
}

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

}  // namespace
}  // namespace vorbix
