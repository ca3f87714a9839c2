/*
 * Reads compiled Windows resources in two steps: ParseResFile walks the records of a .res file,
 * and ParseGroupIcon decodes the data of an icon group found among them. Each record states its
 * own header size, which must match the place where its fields really end, so a bad name or size
 * is reported at that record instead of shifting the ones after it.
 */
#include "tests/resources/res_file.h"

namespace vorbix::testing {
namespace {

ResourceId ReadId(ByteReader& in, std::size_t end) {
  std::uint16_t first = in.U16Le();
  if (first == 0xFFFF) return in.U16Le();
  std::u16string text;
  for (std::uint16_t c = first; c != 0; c = in.U16Le()) {
    text.push_back(static_cast<char16_t>(c));
    // A letter that ends at the header's end leaves no room for the closing 0.
    if (in.Offset() >= end) throw FormatError("a resource name runs past its header");
  }
  return text;
}

}  // namespace

std::vector<Resource> ParseResFile(ByteSpan bytes) {
  ByteReader in(bytes);
  std::vector<Resource> resources;
  bool first = true;
  while (!in.AtEnd()) {
    std::size_t start = in.Offset();
    std::uint32_t data_size = in.U32Le();
    std::uint32_t header_size = in.U32Le();
    // The smallest header is 32 bytes: two sizes, a numbered type and name of 4 bytes each, and 16
    // of fixed fields. The 8 added to Remaining() are the sizes, already read but counted in
    // header_size.
    if (header_size < 8 + 4 + 4 + 16 || header_size > in.Remaining() + 8) {
      throw FormatError("record at offset " + std::to_string(start) + " has a header of " +
                        std::to_string(header_size) + " bytes");
    }
    std::size_t header_end = start + header_size;
    Resource r;
    r.type = ReadId(in, header_end);
    r.name = ReadId(in, header_end);
    in.Align(4);
    in.Skip(4 + 2);  // data version, memory flags
    r.language = in.U16Le();
    in.Skip(4 + 4);  // version, characteristics
    if (in.Offset() != header_end) {
      throw FormatError("record at offset " + std::to_string(start) + ": header size " +
                        std::to_string(header_size) + " but its fields take " +
                        std::to_string(in.Offset() - start));
    }
    ByteSpan data = in.Take(data_size);
    in.Align(4);
    // Only the first record can be dropped; a later one that looks the same is kept.
    bool empty_opening = first && data_size == 0 && r.type == ResourceId(std::uint16_t{0}) &&
                         r.name == ResourceId(std::uint16_t{0});
    first = false;
    if (empty_opening) continue;
    r.data.assign(data.begin(), data.end());
    resources.push_back(std::move(r));
  }
  return resources;
}

std::vector<GroupIconEntry> ParseGroupIcon(ByteSpan data) {
  ByteReader in(data);
  in.Skip(2);  // reserved
  // 1 stands for icons, 2 for cursors.
  if (in.U16Le() != 1) throw FormatError("not a group of icons");
  int count = in.U16Le();
  std::vector<GroupIconEntry> entries;
  for (int i = 0; i < count; ++i) {
    GroupIconEntry e;
    e.width = in.U8();
    e.height = in.U8();
    e.color_count = in.U8();
    in.Skip(1);  // reserved
    e.planes = in.U16Le();
    e.bit_count = in.U16Le();
    e.bytes_in_res = in.U32Le();
    e.icon_id = in.U16Le();
    entries.push_back(e);
  }
  return entries;
}

}  // namespace vorbix::testing
