// The About picture, the desktop icons and the Windows installer's side
// picture, read from the committed files.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>
#include <cstdint>
#include <set>
#include <string>

#include "tests/resources/byte_reader.h"
#include "tests/resources/png_file.h"

namespace vorbix::testing {
namespace {

// The Qt resources test spells out the same eight sizes, so a size added here belongs there too,
// along with its own vorbix-<size>.png.
constexpr int kHicolorSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::string IconPath(int size) {
  return std::string(VORBIX_ICONS_DIR) + "/vorbix-" + std::to_string(size) + ".png";
}

// Counts the IHDR chunks because ParsePngChunks checks the type of the first chunk only and lets a
// second IHDR through. A wrong CRC is likewise only recorded by the parser, so it has to be
// checked here.
void ExpectSoundChunks(const std::vector<PngChunk>& chunks) {
  int headers = 0;
  for (const PngChunk& chunk : chunks) {
    EXPECT_TRUE(chunk.crc_ok) << chunk.type << " chunk with a wrong CRC";
    headers += chunk.type == "IHDR";
  }
  EXPECT_EQ(headers, 1);
}

TEST(AboutPicture, Is200By179EightBitRgbWithoutPaletteOrTransparency) {
  std::vector<PngChunk> chunks = ParsePngChunks(ReadFileBytes(VORBIX_ABOUT_PICTURE));
  ExpectSoundChunks(chunks);
  // front() is valid because ParsePngChunks throws rather than return an empty list.
  PngHeader header = ParsePngHeader(chunks.front());
  EXPECT_EQ(header.width, 200u);
  EXPECT_EQ(header.height, 179u);
  EXPECT_EQ(header.bit_depth, 8);
  EXPECT_EQ(header.color_type, 2) << "RGB";
  EXPECT_EQ(header.compression, 0);
  EXPECT_EQ(header.filter, 0);
  EXPECT_EQ(header.interlace, 0);
  // Colour type 2 alone does not settle this: an RGB file may still carry a suggested palette in
  // PLTE or a single transparent colour in tRNS.
  for (const PngChunk& chunk : chunks) {
    EXPECT_NE(chunk.type, "PLTE");
    EXPECT_NE(chunk.type, "tRNS");
  }
}

TEST(AboutPicture, DecodesToAPictureOfItsSize) {
  QImage image(QString::fromUtf8(VORBIX_ABOUT_PICTURE));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(200, 179));
  EXPECT_FALSE(image.hasAlphaChannel());
  // A drawing, not an empty or flat field.
  QSet<QRgb> colors;
  // Every third pixel in both directions is enough: 67 columns by 60 rows give 4020 samples.
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) colors.insert(image.pixel(x, y));
  }
  EXPECT_GT(colors.size(), 100);
}

TEST(DesktopIcons, EachSizeIsASquareOfItsSizeWithTransparentCorners) {
  for (int size : kHicolorSizes) {
    SCOPED_TRACE(IconPath(size));
    std::vector<PngChunk> chunks = ParsePngChunks(ReadFileBytes(IconPath(size)));
    ExpectSoundChunks(chunks);
    PngHeader header = ParsePngHeader(chunks.front());
    EXPECT_EQ(header.width, static_cast<unsigned>(size));
    EXPECT_EQ(header.height, static_cast<unsigned>(size));
    EXPECT_EQ(header.interlace, 0);

    QImage image(QString::fromStdString(IconPath(size)));
    ASSERT_FALSE(image.isNull());
    // Fatal, because the pixel reads below use coordinates worked out from size and must lie
    // inside the image.
    ASSERT_EQ(image.size(), QSize(size, size));
    ASSERT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size - 1, 0)), 0);
    // A point a quarter in and half way down must be fully opaque, e.g. (4, 8) in the 16-pixel
    // icon, so a wholly transparent image fails.
    EXPECT_EQ(qAlpha(image.pixel(size / 4, size / 2)), 255);
  }
}

// The installer's welcome and finish pages show a picture of 164 x 314
// pixels, loaded by Windows: an uncompressed 24-bit bitmap, rows bottom-up.
TEST(InstallerPicture, IsA164By314UncompressedBitmapOfTheBook) {
  // Each read moves the reader on, so the checks must stay in the order of the file's fields, and
  // the reserved field has to be read even though its value is unused.
  const Bytes bytes = ReadFileBytes(VORBIX_INSTALLER_PICTURE);
  ByteReader reader(bytes);
  EXPECT_EQ(reader.U8(), 'B');
  EXPECT_EQ(reader.U8(), 'M');
  EXPECT_EQ(reader.U32Le(), bytes.size()) << "file size";
  reader.U32Le();  // reserved
  const std::uint32_t bits_at = reader.U32Le();
  EXPECT_EQ(reader.U32Le(), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(reader.U32Le(), 164u);
  EXPECT_EQ(reader.U32Le(), 314u) << "positive: bottom-up";
  EXPECT_EQ(reader.U16Le(), 1);
  EXPECT_EQ(reader.U16Le(), 24) << "bits a pixel";
  EXPECT_EQ(reader.U32Le(), 0u) << "BI_RGB";
  // Bitmap rows are padded to a multiple of 4 bytes. Here 164 * 3 = 492 already is one, so the
  // rounding leaves 492, and the pixels take 492 * 314 = 154488 bytes with nothing after them.
  const std::uint32_t stride = (164 * 3 + 3) / 4 * 4;
  EXPECT_EQ(bytes.size(), bits_at + stride * 314);

  QImage image(QString::fromUtf8(VORBIX_INSTALLER_PICTURE));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(164, 314));
  // The book's two pages: the English letters blue, the Turkish ones red,
  // on a drawing of many colours.
  QSet<QRgb> colors;
  bool blue = false;
  bool red = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      colors.insert(pixel);
      // One matching pixel is enough for each colour. Columns 0 to 81 count as the left page and
      // 83 to 163 as the right one; row 0 is the top of the picture here, although the file stores
      // the bottom row first.
      blue = blue || (x < 82 && qBlue(pixel) > 150 && qRed(pixel) < 80);
      red = red ||
            (x > 82 && y < 150 && qRed(pixel) > 150 && qBlue(pixel) < 80 && qGreen(pixel) < 80);
    }
  }
  EXPECT_GT(colors.size(), 100);
  EXPECT_TRUE(blue) << "EN on the left page";
  EXPECT_TRUE(red) << "TR on the right page";
}

// The reader must catch what a broken picture would hide.

TEST(PngReader, RejectsEveryTruncatedCopy) {
  Bytes bytes = ReadFileBytes(IconPath(16));
  // Covers both kinds of cut: inside a chunk, where the bytes run out, and exactly between two
  // chunks, where only the missing IEND gives it away.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(ParsePngChunks(ByteSpan(bytes.data(), length)), FormatError) << length;
  }
}

TEST(PngReader, ComputesTheStandardCrc) {
  // The nine digits are the usual check input for CRC-32, and 0xCBF43926 is its known result.
  const std::string check = "123456789";
  EXPECT_EQ(PngCrc(Bytes(check.begin(), check.end())), 0xCBF43926u);
}

TEST(PngReader, FindsAChangedByteByItsCrc) {
  Bytes bytes = ReadFileBytes(VORBIX_ABOUT_PICTURE);
  // 8 bytes of signature, then IHDR with 8 of length and type, 13 of data and 4 of CRC, then 8 of
  // the next length and type: offset 61 is byte 20 of the second chunk's data. The length stays
  // intact, so the file still parses and only the CRC differs.
  bytes[8 + 8 + 13 + 4 + 8 + 20] ^= 0x01;  // inside the chunk after IHDR
  std::vector<PngChunk> chunks = ParsePngChunks(bytes);
  EXPECT_TRUE(chunks[0].crc_ok);
  EXPECT_FALSE(chunks[1].crc_ok);
}

TEST(PngReader, RejectsWhatIsNoPng) {
  // The lengths are given because the texts contain zero bytes, at which a plain C string would
  // end. The last case is a well-formed IEND chunk, so it fails only for not being IHDR.
  const std::string cases[] = {
      std::string("GIF89a\0\0\0\0", 10),
      std::string("\x89PNG\r\n\x1a\n", 8),  // nothing after the signature
      std::string("\x89PNG\r\n\x1a\n\0\0\0\0IEND\xae\x42\x60\x82", 20),  // no IHDR
  };
  for (const std::string& text : cases) {
    Bytes bytes(text.begin(), text.end());
    EXPECT_THROW(ParsePngChunks(bytes), FormatError);
  }
}

}  // namespace
}  // namespace vorbix::testing
