// Word lists that no editor of ours wrote: very long lines, bytes that are
// not text, and lists of ten million lines. Every line comes back byte for
// byte, whole, and lookups still pair the right lines.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/long_line.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

using testing::LongLine;

class HostileListsTest : public ::testing::Test {
 protected:
  void WriteLists(std::string_view english, std::string_view turkish) {
    // An open list is locked, and on Windows that keeps its file from being
    // rewritten too.
    if (english_.IsOpen()) english_.Close();
    if (turkish_.IsOpen()) turkish_.Close();
    folder_.Write("share/english", english);
    folder_.Write("share/turkish", turkish);
    english_.Bind("share/english");
    turkish_.Bind("share/turkish");
  }

  std::optional<std::string> LookUpText(std::string_view text) {
    return LookUp(english_, turkish_, text);
  }

  testing::TempFolder folder_;
  WordList english_;
  WordList turkish_;
};

TEST_F(HostileListsTest, LinesAroundAndFarBeyondShortStringSizesComeBackWhole) {
  for (const std::size_t size : {std::size_t{255}, std::size_t{256}, std::size_t{100'000}}) {
    SCOPED_TRACE(size);
    const std::string english_line = LongLine(size, 'L');
    const std::string turkish_line = LongLine(size, 'T');
    WriteLists("short\n" + english_line + "\nafter\n", "kisa\n" + turkish_line + "\nsonra\n");

    english_.Open();
    EXPECT_EQ(english_.ReadLine(), "short");
    EXPECT_EQ(english_.ReadLine(), english_line);
    EXPECT_EQ(english_.ReadLine(), "after");
    EXPECT_TRUE(english_.AtEnd());

    // The whole long line as the typed text, and only its first byte.
    EXPECT_EQ(LookUpText(english_line), turkish_line);
    EXPECT_EQ(LookUpText("L"), turkish_line);
    EXPECT_EQ(LookUpText("a"), "sonra");
    // One byte more than the line holds matches nothing.
    EXPECT_EQ(LookUpText(english_line + "x"), std::nullopt);
  }
}

TEST_F(HostileListsTest, AHundredMegabyteLineIsReadAndLookedUpWhole) {
  constexpr std::size_t kSize = 100u << 20;
  const std::string english_line = LongLine(kSize, 'h');
  const std::string turkish_line = LongLine(kSize, 'y');
  WriteLists("first\n" + english_line + "\nlast\n", "ilk\n" + turkish_line + "\nson\n");

  english_.Open();
  english_.ReadLine();
  const std::string read = english_.ReadLine();
  ASSERT_EQ(read.size(), kSize);
  EXPECT_TRUE(read == english_line);
  EXPECT_EQ(english_.ReadLine(), "last");

  const std::optional<std::string> found = LookUpText("h");
  ASSERT_TRUE(found.has_value());
  ASSERT_EQ(found->size(), kSize);
  EXPECT_TRUE(*found == turkish_line);
  // The lookup past the long line has to scan all of it.
  EXPECT_EQ(LookUpText("la"), "son");
}

TEST_F(HostileListsTest, NulAndControlBytesAreLineContent) {
  // Every byte below 32 but the line ends and byte 26, and DEL.
  std::string controls;
  for (int byte = 0; byte < 32; ++byte) {
    if (byte != '\n' && byte != '\r' && byte != 26) controls += static_cast<char>(byte);
  }
  controls += '\x7f';
  const std::string nul_word("ab\0cd", 5);
  WriteLists(nul_word + "\n" + controls + "\n" + std::string("ab\0", 3) + "x\n",
             controls + "\n" + std::string("\0\0", 2) + "\nnul sonra\n");

  english_.Open();
  EXPECT_EQ(english_.ReadLine(), nul_word);
  EXPECT_EQ(english_.ReadLine(), controls);

  EXPECT_EQ(LookUpText(nul_word), controls);
  EXPECT_EQ(LookUpText(std::string_view("ab\0x", 4)), "nul sonra");
  EXPECT_EQ(LookUpText(std::string_view("\0", 1)), std::string("\0\0", 2));
  EXPECT_EQ(LookUpText(std::string_view("ab\0e", 4)), std::nullopt);
}

TEST_F(HostileListsTest, InvalidUtf8IsTakenByteForByte) {
  const std::string broken[] = {
      "\xff\xfe",          // never valid
      "\xc3",              // a sequence cut short at the line end
      "\xc0\xaf",          // an overlong slash
      "\xed\xa0\x80",      // a surrogate
      "\xf4\x90\x80\x80",  // beyond U+10FFFF
      "a\x80z",            // a lone continuation byte
  };
  std::string english, turkish;
  for (const std::string& bytes : broken) {
    english += "w" + bytes + "\n";
    turkish += bytes + "!\n";
  }
  WriteLists(english, turkish);
  for (const std::string& bytes : broken) {
    EXPECT_EQ(LookUpText("w" + bytes), bytes + "!");
  }
  // A typed text that stops inside a sequence still matches by bytes.
  EXPECT_EQ(LookUpText("w\xed\xa0"), "\xed\xa0\x80!");
}

// Ten million numbered lines, written fast: each line is the last one with
// its number counted up in place.
std::string NumberedLines(char letter, std::string_view line_end, std::uint32_t count) {
  std::string line = std::string(1, letter) + "0000000" + std::string(line_end);
  std::string all;
  all.reserve(line.size() * count);
  for (std::uint32_t i = 0; i < count; ++i) {
    all += line;
    for (std::size_t digit = 7; digit > 0; --digit) {
      if (line[digit] != '9') {
        ++line[digit];
        break;
      }
      line[digit] = '0';
    }
  }
  return all;
}

TEST_F(HostileListsTest, TenMillionLinesPairByNumber) {
  constexpr std::uint32_t kLines = 10'000'000;
  // CR LF in the one and LF in the other, so the line counts of the two
  // scans must agree across every buffer edge.
  WriteLists(NumberedLines('e', "\r\n", kLines), NumberedLines('t', "\n", kLines));
  EXPECT_EQ(LookUpText("e0000000"), "t0000000");
  EXPECT_EQ(LookUpText("e1"), "t1000000");
  EXPECT_EQ(LookUpText("e5000001"), "t5000001");
  EXPECT_EQ(LookUpText("e9999999"), "t9999999");
  EXPECT_EQ(LookUpText("e99999990"), std::nullopt);
  EXPECT_EQ(LookUpText("t"), std::nullopt);

  english_.Open();
  english_.SkipLines(kLines - 1);
  EXPECT_EQ(english_.ReadLine(), "e9999999");
  EXPECT_TRUE(english_.AtEnd());
}

}  // namespace
}  // namespace vorbix
