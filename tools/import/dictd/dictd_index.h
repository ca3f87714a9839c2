#ifndef VORBIX_TOOLS_IMPORT_DICTD_DICTD_INDEX_H_
#define VORBIX_TOOLS_IMPORT_DICTD_DICTD_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// One word of a dictd index: where its text lies in the uncompressed data.
struct IndexEntry {
  // As CleanHeadword() makes it: the English line. Empty for a line whose
  // headword is (an entry for a sign, "$", that dictd reduced to nothing):
  // an empty text matches no line, so it is no line of the lists, but its
  // entry may still be reached through its printed head.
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
  // Those of `words` whose headword is empty.
  std::size_t lines_without_headword = 0;
  bool has_utf8_marker = false;
};

// Parses the bytes of a .index file. Each line (ended by LF or CR LF, the last
// one perhaps by the end of the file) is "headword TAB offset TAB length",
// perhaps followed by TAB and a fourth column, which is ignored. A UTF-8
// byte-order mark at the start of the file is dropped. Throws ImportError
// naming `file_name` and the line for a line in any other form: no TAB or a
// bad number (see DecodeBase64Number()). An empty headword is no error.
DictdIndex ParseDictdIndex(std::string_view bytes, std::string_view file_name);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_DICTD_INDEX_H_
