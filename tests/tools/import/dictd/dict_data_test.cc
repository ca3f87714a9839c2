/*
 * Checks how a dictionary's data is read, plain or gzip, from memory and from files. A limit says
 * how many of the first bytes to keep, but compressed data is read to its end all the same, so
 * that damage past the limit is still found. The file tests go through ReadDictData, which picks
 * the form by the name, and the others through DecodeDictData, which is told the form. Failures
 * are ImportErrors that begin with the file's name.
 */
#include "tools/import/dictd/dict_data.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/io_error_of.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

using test::Gzip;

// Enough data for several buffers of the reader, and not all alike, so that
// the compressed form is long too.
std::string LargeData() {
  std::string data;
  // The products reach 39999 * 7919 = 316752081, which fits a 32-bit int. A line has at least 7
  // bytes, so the data has at least 280000, well past the 70000 that a test below keeps.
  for (int i = 0; i < 40000; ++i) data += "line " + std::to_string(i * 7919 % 100003) + "\n";
  return data;
}

// Gives the message of the ImportError, or an empty string when the data decodes, as the last
// check on damaged data relies on. The limit is the largest there is, so nothing is cut off.
std::string ErrorOf(std::string_view bytes, bool compressed) {
  return testing::ErrorOf<ImportError>(
      [&] { DecodeDictData(bytes, compressed, UINT64_MAX, "d.dict.dz"); });
}

// Only the end of the name counts: "x.dz.dict" has the letters of a compressed name, but in the
// wrong place.
TEST(DictDataTest, NamesOfCompressedData) {
  EXPECT_TRUE(IsCompressedDictName("x.dict.dz"));
  EXPECT_TRUE(IsCompressedDictName("/a/b.dict.gz"));
  EXPECT_FALSE(IsCompressedDictName("x.dict"));
  EXPECT_FALSE(IsCompressedDictName("x.dz.dict"));
}

TEST(DictDataTest, KeepsTheFirstBytesOfPlainAndCompressedData) {
  const std::string data = LargeData();
  const std::string gz = Gzip(data);
  // The limits cover nothing, one byte, a cut inside the data, its exact size and one byte more
  // than there is. substr clamps in the same way, so the last two both expect the whole data.
  for (const std::uint64_t keep : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{70000},
                                   std::uint64_t{data.size()}, std::uint64_t{data.size() + 1}}) {
    const std::string expected = data.substr(0, keep);
    EXPECT_EQ(DecodeDictData(data, false, keep, "d"), expected) << keep;
    EXPECT_EQ(DecodeDictData(gz, true, keep, "d"), expected) << keep;
  }
}

TEST(DictDataTest, ReadsFilesByTheirNames) {
  // The files are written and then opened by bare names, so this object has to live until the last
  // read.
  const testing::TempFolder folder;
  const std::string data = LargeData();
  folder.Write("d.dict", data);
  folder.Write("d.dict.dz", Gzip(data));
  // A plain name is read as it stands, even when the bytes are gzip.
  folder.Write("z.dict", Gzip("abc"));
  EXPECT_EQ(ReadDictData("d.dict", 100), data.substr(0, 100));
  EXPECT_EQ(ReadDictData("d.dict.dz", UINT64_MAX), data);
  EXPECT_EQ(ReadDictData("z.dict", UINT64_MAX), Gzip("abc"));

  std::uint64_t last_done = 0;
  std::uint64_t last_total = 0;
  // Progress is counted in bytes of the compressed file, not of the text that comes out. With 10
  // bytes kept, it must still reach the file's full size.
  ReadDictData("d.dict.dz", 10, [&](std::uint64_t done, std::uint64_t total) {
    // last_done starts at 0, so the first call must already report some bytes, and no call may
    // repeat a count.
    EXPECT_GT(done, last_done);
    last_done = done;
    last_total = total;
  });
  EXPECT_EQ(last_done, Gzip(data).size());
  EXPECT_EQ(last_total, last_done);
}

TEST(DictDataTest, MembersOneAfterAnother) {
  // Gzip data may be several members in a row. The empty one in the middle must add nothing and
  // must not be taken for the end.
  EXPECT_EQ(DecodeDictData(Gzip("abc") + Gzip("") + Gzip("def"), true, UINT64_MAX, "d"), "abcdef");
}

TEST(DictDataTest, DamagedCompressedData) {
  const std::string gz = Gzip(LargeData());
  std::string bad_crc = gz;
  // The gzip trailer is 8 bytes, the CRC-32 and then the length, 4 bytes each. Counting from the
  // end, bytes 8 to 5 are the CRC and 4 to 1 the length, so 6 and 2 each hit the third byte of
  // their field.
  bad_crc[gz.size() - 6] ^= 1;  // in the CRC-32 of the trailer
  std::string bad_size = gz;
  bad_size[gz.size() - 2] ^= 1;  // in the length of the trailer
  std::string bad_magic = gz;
  bad_magic[0] = 'x';

  EXPECT_EQ(ErrorOf(gz.substr(0, gz.size() / 2), true),
            "d.dict.dz: truncated compressed data (the file ends too early)");
  // Only the trailer missing: every byte came out, but unchecked.
  EXPECT_EQ(ErrorOf(gz.substr(0, gz.size() - 8), true),
            "d.dict.dz: truncated compressed data (the file ends too early)");
  EXPECT_EQ(ErrorOf(bad_crc, true), "d.dict.dz: corrupt compressed data (incorrect data check)");
  EXPECT_EQ(ErrorOf(bad_size, true), "d.dict.dz: corrupt compressed data (incorrect length check)");
  EXPECT_EQ(ErrorOf(bad_magic, true),
            "d.dict.dz: corrupt compressed data (incorrect header check)");
  EXPECT_EQ(ErrorOf("plain text\n", true),
            "d.dict.dz: corrupt compressed data (incorrect header check)");
  // Bytes after a whole member are taken for the start of another, which is why junk fails at the
  // header check.
  EXPECT_EQ(ErrorOf(gz + "junk", true),
            "d.dict.dz: corrupt compressed data (incorrect header check)");
  // Empty input is refused only as compressed data, since even an empty gzip member has a header
  // and a trailer; plain data may be empty.
  EXPECT_EQ(ErrorOf("", true), "d.dict.dz: empty file, not gzip data");
  EXPECT_EQ(ErrorOf("", false), "");
}

TEST(DictDataTest, DamagePastTheBytesKeptIsFoundToo) {
  const std::string gz = Gzip(LargeData());
  // One byte of the trailer is missing, long after the 10 bytes kept, so a decoder that stopped at
  // the limit would not notice.
  EXPECT_THROW(DecodeDictData(gz.substr(0, gz.size() - 1), true, 10, "d"), ImportError);
  const testing::TempFolder folder;
  folder.Write("cut.dict.dz", gz.substr(0, gz.size() - 1));
  EXPECT_THROW(ReadDictData("cut.dict.dz", 10), ImportError);
}

// A dictionary of a few gigabytes: its size, and so the progress total, is
// told whole where a long has 32 bits too (Windows). The file is sparse.
TEST(DictDataTest, SizeOfAFileOverTwoGigabytes) {
  const testing::TempFolder folder;
  folder.Write("big.dict", "abc");
  // 2^31 + 5 is 2147483653, which a signed 32-bit count cannot hold.
  const std::uint64_t size = (std::uint64_t{1} << 31) + 5;
  std::filesystem::resize_file("big.dict", size);
  // unique_ptr does not call its deleter on null, so a failed fopen reaches the ASSERT below and
  // not fclose.
  const auto close = [](std::FILE* open) { std::fclose(open); };
  const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen("big.dict", "rb"), close);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(SizeOfOpenFile(file.get()), size);
  char first[3] = {};
  ASSERT_EQ(std::fread(first, 1, 3, file.get()), 3u) << "left at the start";
  EXPECT_EQ(std::string_view(first, 3), "abc");
}

TEST(DictDataTest, FilesThatCannotBeRead) {
  const testing::TempFolder folder;
  std::filesystem::create_directory("folder.dict");
  auto error_of = [](const std::string& path) {
    return testing::ErrorOf<ImportError>([&] { ReadDictData(path, 10); });
  };
  EXPECT_EQ(error_of("missing.dict.dz"),
            "missing.dict.dz: cannot open: " + testing::SystemText(ENOENT));
#ifdef _WIN32
  // Windows refuses to open a folder as a file at all.
  EXPECT_EQ(error_of("folder.dict"), "folder.dict: cannot open: " + testing::SystemText(EACCES));
#else
  // Here a folder can be opened for reading, and the error comes with the first read, hence the
  // other wording.
  EXPECT_EQ(error_of("folder.dict"), "folder.dict: cannot read: " + testing::SystemText(EISDIR));
#endif
}

}  // namespace
}  // namespace vorbix
