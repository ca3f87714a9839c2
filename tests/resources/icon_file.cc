/*
 * Reads icon files and turns their bitmap images into pixels. ParseIconFile walks the directory,
 * checks that each entry lies within the file, copies its bytes and reads the bitmap header unless
 * the image is a PNG. DecodeDibImage takes the bytes of one image, reads the header again and
 * compares DibImageSize with the length before it slices out palette, colour rows and mask.
 */
#include "tests/resources/icon_file.h"

#include <algorithm>
#include <string>

namespace vorbix::testing {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Rounds up to whole 32-bit words: 17 pixels of 4 bits are 68 bits, (68 + 31) / 32 = 3 words, 12
// bytes.
std::size_t RowBytes(std::int64_t width, int bits) {
  return static_cast<std::size_t>((width * bits + 31) / 32 * 4);
}

}  // namespace

DibHeader ParseDibHeader(ByteSpan image) {
  ByteReader in(image);
  DibHeader h;
  h.header_size = in.U32Le();
  if (h.header_size != 40) {
    throw FormatError("bitmap header of " + std::to_string(h.header_size) +
                      " bytes, not BITMAPINFOHEADER's 40");
  }
  h.width = in.I32Le();
  h.height = in.I32Le();
  h.planes = in.U16Le();
  h.bit_count = in.U16Le();
  h.compression = in.U32Le();
  h.size_image = in.U32Le();
  in.Skip(8);  // pixels per metre
  h.colors_used = in.U32Le();
  in.Skip(4);  // important colours
  return h;
}

// A 16 x 16 image of 4 bits with `colors_used` 0 has a stored height of 32, so 16 rows: 40 + 16 *
// 4 + 8 * 16 + 4 * 16 = 296 bytes.
std::size_t DibImageSize(const DibHeader& h) {
  std::size_t palette = h.bit_count <= 8 ? (h.colors_used ? h.colors_used : 1u << h.bit_count) : 0;
  std::int64_t rows = h.height / 2;
  return h.header_size + palette * 4 + RowBytes(h.width, h.bit_count) * rows +
         RowBytes(h.width, 1) * rows;
}

IconFile ParseIconFile(ByteSpan bytes) {
  ByteReader in(bytes);
  IconFile file;
  file.reserved = in.U16Le();
  file.type = in.U16Le();
  int count = in.U16Le();
  for (int i = 0; i < count; ++i) {
    IconImage image;
    IconDirEntry& e = image.entry;
    e.width = in.U8();
    e.height = in.U8();
    e.color_count = in.U8();
    e.reserved = in.U8();
    e.planes = in.U16Le();
    e.bit_count = in.U16Le();
    e.bytes_in_res = in.U32Le();
    e.image_offset = in.U32Le();
    // Subtracting after the first test cannot wrap, whereas adding the two 32-bit fields could.
    if (e.image_offset > bytes.size() || e.bytes_in_res > bytes.size() - e.image_offset) {
      throw FormatError("image " + std::to_string(i) + " (" + std::to_string(e.bytes_in_res) +
                        " bytes at offset " + std::to_string(e.image_offset) +
                        ") runs past the end of the file (" + std::to_string(bytes.size()) +
                        " bytes)");
    }
    ByteSpan data = bytes.subspan(e.image_offset, e.bytes_in_res);
    image.bytes.assign(data.begin(), data.end());
    file.end_of_images = std::max<std::size_t>(file.end_of_images, e.image_offset + data.size());
    image.png = data.size() >= sizeof kPngSignature &&
                std::equal(std::begin(kPngSignature), std::end(kPngSignature), data.begin());
    if (!image.png) image.header = ParseDibHeader(data);
    file.images.push_back(std::move(image));
  }
  return file;
}

std::vector<IconPixel> DecodeDibImage(ByteSpan image) {
  DibHeader h = ParseDibHeader(image);
  if (h.bit_count != 4 && h.bit_count != 8) {
    throw FormatError("cannot decode " + std::to_string(h.bit_count) + " bits a pixel");
  }
  // Must come before DibImageSize, whose arithmetic expects positive sizes. 512 is twice 256,
  // since the height counts the mask too.
  if (h.width <= 0 || h.height <= 0 || h.height % 2 != 0 || h.width > 256 || h.height > 512) {
    throw FormatError("unusable icon size " + std::to_string(h.width) + " x " +
                      std::to_string(h.height));
  }
  if (DibImageSize(h) > image.size()) {
    throw FormatError("image of " + std::to_string(image.size()) + " bytes, its header needs " +
                      std::to_string(DibImageSize(h)));
  }
  const int width = h.width;
  const int height = h.height / 2;
  const std::size_t colors = h.colors_used ? h.colors_used : 1u << h.bit_count;
  ByteSpan palette = image.subspan(h.header_size, colors * 4);
  ByteSpan xor_bits = image.subspan(h.header_size + colors * 4);
  ByteSpan and_bits = xor_bits.subspan(RowBytes(width, h.bit_count) * height);
  std::vector<IconPixel> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up.
    ByteSpan row = xor_bits.subspan(RowBytes(width, h.bit_count) * (height - 1 - y));
    ByteSpan mask = and_bits.subspan(RowBytes(width, 1) * (height - 1 - y));
    for (int x = 0; x < width; ++x) {
      // With 4 bits the left pixel of a pair sits in the high half of the byte: x = 2 reads row[1]
      // >> 4, x = 3 reads row[1] & 0xF.
      std::size_t index = h.bit_count == 8 ? row[x] : (x % 2 ? row[x / 2] & 0xF : row[x / 2] >> 4);
      // A palette with fewer colours than the depth allows leaves some indexes without an entry.
      if (index >= colors) {
        throw FormatError("pixel " + std::to_string(x) + "," + std::to_string(y) + " uses colour " +
                          std::to_string(index) + " of " + std::to_string(colors));
      }
      IconPixel& p = pixels[static_cast<std::size_t>(y) * width + x];
      p.b = palette[index * 4];
      p.g = palette[index * 4 + 1];
      p.r = palette[index * 4 + 2];
      // The leftmost pixel is the highest bit: x = 10 tests bit 5 of mask[1].
      p.transparent = (mask[x / 8] >> (7 - x % 8)) & 1;
    }
  }
  return pixels;
}

}  // namespace vorbix::testing
