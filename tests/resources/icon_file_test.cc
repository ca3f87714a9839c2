// The application icon vorbix.ico, read from the committed file.

#include "tests/resources/icon_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdlib>

#include "tests/resources/byte_reader.h"

namespace vorbix::testing {
namespace {

// What one image must look like. A `color_count` of 0 goes with 8 bits, since 256 does not fit the
// directory's single byte. The order in kExpected matters: each size has its 4-bit image first and
// its 8-bit one next, and the tests that step by two rely on that.
struct ExpectedImage {
  int size;
  int bits;
  int color_count;
};

// Windows picks among these by size and by the colours of the screen.
constexpr ExpectedImage kExpected[] = {{16, 4, 16}, {16, 8, 0}, {32, 4, 16}, {32, 8, 0}};

// Reads and parses the icon anew for each test. An exception from either call fails the test
// before its body runs.
class IconFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes_ = ReadFileBytes(VORBIX_ICON_FILE);
    icon_ = ParseIconFile(bytes_);
  }

  // Kept for its size, which the images must fill to the last byte.
  Bytes bytes_;
  IconFile icon_;
};

TEST_F(IconFileTest, HoldsExactlyTheFourBitmapImagesInOrder) {
  EXPECT_EQ(icon_.reserved, 0);
  EXPECT_EQ(icon_.type, 1);
  // Fatal, because the loop indexes `images` by the positions of kExpected.
  ASSERT_EQ(icon_.images.size(), std::size(kExpected));
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    SCOPED_TRACE("image " + std::to_string(i + 1));
    const ExpectedImage& want = kExpected[i];
    const IconImage& image = icon_.images[i];
    ASSERT_FALSE(image.png) << "a PNG-compressed image";
    // The directory gives the size and the colour count only; planes and bit
    // count stay 0, the header of each image tells its depth.
    EXPECT_EQ(image.entry.width, want.size);
    EXPECT_EQ(image.entry.height, want.size);
    EXPECT_EQ(image.entry.color_count, want.color_count);
    EXPECT_EQ(image.entry.reserved, 0);
    EXPECT_EQ(image.entry.planes, 0);
    EXPECT_EQ(image.entry.bit_count, 0);

    EXPECT_EQ(image.header.width, want.size);
    EXPECT_EQ(image.header.height, 2 * want.size) << "colour bitmap and AND mask together";
    EXPECT_EQ(image.header.planes, 1);
    EXPECT_EQ(image.header.bit_count, want.bits);
    EXPECT_EQ(image.header.compression, 0u) << "BI_RGB";
    // The stored size leaves room for the AND mask after the colour bits.
    EXPECT_EQ(image.entry.bytes_in_res, DibImageSize(image.header));
  }
}

TEST_F(IconFileTest, ImagesFollowTheDirectoryWithoutGapsOrTrailingBytes) {
  // The file starts with three 16-bit fields, 6 bytes, and a directory entry takes 16, so with
  // four images the first one starts at 6 + 16 * 4 = 70.
  std::size_t offset = 6 + 16 * icon_.images.size();
  for (const IconImage& image : icon_.images) {
    EXPECT_EQ(image.entry.image_offset, offset);
    offset += image.entry.bytes_in_res;
  }
  EXPECT_EQ(offset, bytes_.size());
}

TEST_F(IconFileTest, MaskShowsTheBookAndHidesTheCorners) {
  for (std::size_t i = 0; i < icon_.images.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i + 1));
    const int size = kExpected[i].size;
    std::vector<IconPixel> pixels = DecodeDibImage(icon_.images[i].bytes);
    // Pixels come row by row from the top, so in a 16-pixel image (4, 8) is element 8 * 16 + 4 =
    // 132.
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * size + x]; };
    EXPECT_TRUE(at(0, 0).transparent);
    EXPECT_TRUE(at(size - 1, 0).transparent);
    // For size 16 the two points are (4, 8) and (12, 8), one on each side of the middle.
    EXPECT_FALSE(at(size / 4, size / 2).transparent);
    EXPECT_FALSE(at(3 * size / 4, size / 2).transparent);
    int opaque = 0;
    for (const IconPixel& p : pixels) {
      if (!p.transparent) {
        ++opaque;
      } else {
        // Where the mask is set, the colour bits must be black, or Windows
        // would draw them inverted over what lies behind the icon.
        EXPECT_EQ(p.r | p.g | p.b, 0) << "colour under the mask";
      }
    }
    // More than half must show: over 128 of the 256 pixels at size 16.
    EXPECT_GT(opaque, size * size / 2);
  }
}

TEST_F(IconFileTest, BothDepthsOfASizeShowTheSameDrawing) {
  for (std::size_t i = 0; i < icon_.images.size(); i += 2) {
    SCOPED_TRACE("size " + std::to_string(kExpected[i].size));
    std::vector<IconPixel> few = DecodeDibImage(icon_.images[i].bytes);
    std::vector<IconPixel> many = DecodeDibImage(icon_.images[i + 1].bytes);
    ASSERT_EQ(few.size(), many.size());
    // Sums all three channels over the image. The limit below is on the average per pixel, so the
    // total for a 16 x 16 image must stay under 24 * 256 = 6144.
    long difference = 0;
    for (std::size_t p = 0; p < few.size(); ++p) {
      ASSERT_EQ(few[p].transparent, many[p].transparent) << "pixel " << p;
      // The 8-bit channels are promoted to int before the subtraction, so a negative difference
      // reaches std::abs intact.
      difference += std::abs(few[p].r - many[p].r) + std::abs(few[p].g - many[p].g) +
                    std::abs(few[p].b - many[p].b);
    }
    // 16 colours are fewer than the drawing has: close, not equal.
    EXPECT_LT(difference / static_cast<long>(few.size()), 24);
  }
}

TEST_F(IconFileTest, MatchesTheDesktopIconOfTheSameSize) {
  // Odd positions hold the 8-bit images.
  for (std::size_t i = 1; i < icon_.images.size(); i += 2) {
    const int size = kExpected[i].size;
    SCOPED_TRACE("size " + std::to_string(size));
    QImage png(QString::fromUtf8(VORBIX_ICONS_DIR) + QString("/vorbix-%1.png").arg(size));
    ASSERT_FALSE(png.isNull());
    ASSERT_EQ(png.width(), size);
    std::vector<IconPixel> pixels = DecodeDibImage(icon_.images[i].bytes);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        QRgb want = png.pixel(x, y);
        const IconPixel& got = pixels[static_cast<std::size_t>(y) * size + x];
        // The icon has one bit of transparency, so the PNG's alpha is cut at half: 127 must be
        // masked, 128 must show.
        ASSERT_EQ(got.transparent, qAlpha(want) < 128) << "pixel " << x << "," << y;
        if (got.transparent) continue;
        // Here 24 limits each channel of each pixel, not an average over the image.
        EXPECT_NEAR(got.r, qRed(want), 24) << "pixel " << x << "," << y;
        EXPECT_NEAR(got.g, qGreen(want), 24) << "pixel " << x << "," << y;
        EXPECT_NEAR(got.b, qBlue(want), 24) << "pixel " << x << "," << y;
      }
    }
  }
}

TEST_F(IconFileTest, QtReadsEveryImage) {
  // Naming the format makes Qt use its ICO reader, which gives a second reading independent of
  // ParseIconFile.
  QImageReader reader(QString::fromUtf8(VORBIX_ICON_FILE), "ico");
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  ASSERT_EQ(reader.imageCount(), 4);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(reader.jumpToImage(i));
    QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << "image " << i + 1 << ": " << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), kExpected[i].size);
    EXPECT_EQ(image.height(), kExpected[i].size);
  }
}

// The reader must catch what a broken icon file would hide.

TEST(IconFileReader, RejectsEveryTruncatedCopy) {
  Bytes bytes = ReadFileBytes(VORBIX_ICON_FILE);
  // The full length is left out. A copy that lacks just one byte must fail too, because the last
  // image ends exactly at the end of the file.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ByteSpan cut(bytes.data(), length);
    EXPECT_THROW(ParseIconFile(cut), FormatError) << length << " bytes";
  }
}

TEST(IconFileReader, TellsAPngImageFromABitmap) {
  Bytes bytes = ReadFileBytes(VORBIX_ICON_FILE);
  IconFile original = ParseIconFile(bytes);
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Overwrites the first 8 bytes of the third image, its header size included, so a parser that
  // missed the signature would throw on the header.
  std::copy(std::begin(signature), std::end(signature),
            bytes.begin() + original.images[2].entry.image_offset);
  IconFile changed = ParseIconFile(bytes);
  EXPECT_FALSE(changed.images[1].png);
  EXPECT_TRUE(changed.images[2].png);
}

TEST(IconFileReader, RejectsAnImageShorterThanItsHeaderSays) {
  Bytes bytes = ReadFileBytes(VORBIX_ICON_FILE);
  IconFile icon = ParseIconFile(bytes);
  Bytes image = icon.images[3].bytes;
  // The header stays whole and still parses; only the comparison with DibImageSize can notice the
  // lost byte.
  image.resize(image.size() - 1);
  EXPECT_THROW(DecodeDibImage(image), FormatError);
}

}  // namespace
}  // namespace vorbix::testing
