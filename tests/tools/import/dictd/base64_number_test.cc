/*
 * Checks the decoding of base-64 numbers from a dictd index against known values, against the
 * encoder the tests share, and against input that must be refused. The digits are read as one
 * big-endian number of 6 bits a digit, not as base-64 encoded bytes. Refusals come as an
 * ImportError whose whole text is compared.
 */
#include "tools/import/dictd/base64_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/tools/import/tiny_dictionary.h"
#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

struct NumberCase {
  std::string_view digits;
  std::uint64_t value;
};

TEST(DecodeBase64NumberTest, Values) {
  // Worked through: "ig" is 34 * 64 + 32 = 2208, and "HPwV" is 7 * 262144 + 15 * 4096 + 48 * 64 +
  // 21 = 1899541.
  const NumberCase cases[] = {
      {"A", 0},
      {"B", 1},
      {"Z", 25},
      {"a", 26},
      {"z", 51},
      {"0", 52},
      {"9", 61},
      {"+", 62},
      {"/", 63},
      {"BA", 64},
      {"ig", 2208},
      {"HPwV", 1899541},
      // Leading zeros change nothing, however many.
      {"AAAAAAAAAAAAAAAAAAAAAAAAAB", 1},
      // The largest value: 4 bits, then ten digits of 6 bits.
      {"P//////////", UINT64_MAX},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(DecodeBase64Number(c.digits), c.value) << c.digits;
  }
}

TEST(DecodeBase64NumberTest, RoundTripsWithTheTestsEncoder) {
  for (const std::uint64_t value :
       {std::uint64_t{0}, std::uint64_t{63}, std::uint64_t{64}, std::uint64_t{4826548},
        std::uint64_t{1} << 32, UINT64_MAX - 1, UINT64_MAX}) {
    EXPECT_EQ(DecodeBase64Number(test::EncodeBase64Number(value)), value) << value;
  }
}

struct BadCase {
  std::string_view digits;
  std::string_view message;
};

TEST(DecodeBase64NumberTest, BadDigitsAndOverflow) {
  using namespace std::string_view_literals;
  // "Q" is 16, so with ten digits after it the value is 2^4 * 2^60 = 2^64, one past the largest.
  // The NUL row needs its sv suffix, or the view would end before the NUL and be empty.
  const BadCase cases[] = {
      {"", "no base-64 digits"},
      {"A=", "bad base-64 digit '='"},
      {"-1", "bad base-64 digit '-'"},
      {"1 ", "bad base-64 digit 0x20"},
      {"B\r", "bad base-64 digit 0x0D"},
      {"\0"sv, "bad base-64 digit 0x00"},
      {"ı", "bad base-64 digit 0xC4"},
      // One bit more than 64 must not wrap around to a small number.
      {"QAAAAAAAAAA", "base-64 number too large"},
      {"////////////", "base-64 number too large"},
  };
  for (const BadCase& c : cases) {
    try {
      const std::uint64_t value = DecodeBase64Number(c.digits);
      ADD_FAILURE() << "'" << c.digits << "' gave " << value;
    } catch (const ImportError& e) {
      EXPECT_EQ(e.what(), c.message) << c.digits;
    }
  }
}

}  // namespace
}  // namespace vorbix
