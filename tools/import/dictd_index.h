#ifndef VORBIX_TOOLS_IMPORT_DICTD_INDEX_H_
#define VORBIX_TOOLS_IMPORT_DICTD_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// One word of a dictd index: where its text lies in the uncompressed data.
struct IndexEntry {
  // As CleanHeadword() makes it: the English line.
  std::string headword;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  // The line of the index it stands on, from 1, for error messages.
  std::size_t line = 0;
};

struct DictdIndex {
  // The words in index order, metadata entries left out.
  std::vector<IndexEntry> words;
  std::size_t metadata_entries = 0;
  bool has_utf8_marker = false;
};

// Parses the bytes of a .index file. Each line (ended by LF or CR LF, the last
// one perhaps by the end of the file) is "headword TAB offset TAB length",
// perhaps followed by TAB and a fourth column, which is ignored. A UTF-8
// byte-order mark at the start of the file is dropped. Throws ImportError
// naming `file_name` and the line for a line in any other form: no TAB, an
// empty headword or a bad number (see DecodeBase64Number()).
DictdIndex ParseDictdIndex(std::string_view bytes, std::string_view file_name);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_INDEX_H_
