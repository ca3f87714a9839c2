#ifndef VORBIX_TESTS_RESOURCES_RES_FILE_H_
#define VORBIX_TESTS_RESOURCES_RES_FILE_H_

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "tests/resources/byte_reader.h"

namespace vorbix::testing {

// A resource type or name: a number (stored as 0xFFFF and the number) or a
// string (stored in UTF-16, ended by 0).
using ResourceId = std::variant<std::uint16_t, std::u16string>;

struct Resource {
  ResourceId type;
  ResourceId name;
  std::uint16_t language = 0;
  Bytes data;
};

// The resources of a compiled resource file (.res): a sequence of records,
// each a RESOURCEHEADER and its data, both padded to 4 bytes. The empty record
// that opens a 32-bit .res file is left out. Throws FormatError when a record
// does not fit the file or its header is inconsistent.
std::vector<Resource> ParseResFile(ByteSpan bytes);

// One entry of an icon group resource (RT_GROUP_ICON).
struct GroupIconEntry {
  int width = 0;
  int height = 0;
  int color_count = 0;
  int planes = 0;
  int bit_count = 0;
  std::uint32_t bytes_in_res = 0;
  std::uint16_t icon_id = 0;  // the RT_ICON resource that holds the image
};

// The entries of an icon group resource; throws FormatError when it is cut
// short or not a group of icons.
std::vector<GroupIconEntry> ParseGroupIcon(ByteSpan data);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_RESOURCES_RES_FILE_H_
