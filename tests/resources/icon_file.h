#ifndef VORBIX_TESTS_RESOURCES_ICON_FILE_H_
#define VORBIX_TESTS_RESOURCES_ICON_FILE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/resources/byte_reader.h"

namespace vorbix::testing {

// One entry of an icon file's directory, as stored.
struct IconDirEntry {
  int width = 0;  // 0 stands for 256
  int height = 0;
  int color_count = 0;
  int reserved = 0;
  int planes = 0;
  int bit_count = 0;
  std::uint32_t bytes_in_res = 0;
  std::uint32_t image_offset = 0;
};

// The BITMAPINFOHEADER at the start of a device-independent-bitmap image.
struct DibHeader {
  std::uint32_t header_size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // colour bitmap and AND mask together
  int planes = 0;
  int bit_count = 0;
  std::uint32_t compression = 0;
  std::uint32_t size_image = 0;
  std::uint32_t colors_used = 0;
};

struct IconImage {
  IconDirEntry entry;
  Bytes bytes;       // the image as the directory entry points at it
  bool png = false;  // a PNG-compressed image, whose header is not read
  DibHeader header;  // of a bitmap image
};

struct IconFile {
  int reserved = 0;
  int type = 0;  // 1 for icons
  std::vector<IconImage> images;
  std::size_t end_of_images = 0;  // the furthest byte that an image reaches
};

// Reads an .ico file. Throws FormatError when the directory or an image header
// does not fit the file.
IconFile ParseIconFile(ByteSpan bytes);

// Reads the BITMAPINFOHEADER of an icon image; throws FormatError when it is
// cut short or not 40 bytes long.
DibHeader ParseDibHeader(ByteSpan image);

// The size in bytes of a bitmap icon image as its header describes it: header,
// colour table, colour bits and AND mask, rows padded to 32 bits.
std::size_t DibImageSize(const DibHeader& header);

struct IconPixel {
  std::uint8_t r = 0, g = 0, b = 0;
  bool transparent = false;  // its AND-mask bit is set
};

// The pixels of a bitmap icon image of 4 or 8 bits a pixel, top row first.
// Throws FormatError when the image is shorter than its header says.
std::vector<IconPixel> DecodeDibImage(ByteSpan image);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_RESOURCES_ICON_FILE_H_
