#ifndef VORBIX_TOOLS_IMPORT_DICTD_IMPORT_H_
#define VORBIX_TOOLS_IMPORT_DICTD_IMPORT_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tools/import/lines/line_plan.h"
#include "tools/import/morphology/english_morphology.h"
#include "tools/import/pair/list_pair_writer.h"

namespace vorbix {

// What the import holds in memory at most: the whole index, and the
// uncompressed data up to the end of its last entry.
struct ImportLimits {
  std::uint64_t max_index_bytes = std::uint64_t{256} << 20;
  std::uint64_t max_data_bytes = std::uint64_t{512} << 20;
};

struct ImportSummary : LineCounts {
  // Word entries of the index; metadata entries are counted apart.
  std::size_t entries_read = 0;
  std::size_t metadata_entries = 0;
  // Index lines whose headword is empty: they are no line of the lists.
  std::size_t lines_without_headword = 0;
  // Lines in each list: one per distinct headword, and the lines that the
  // kinds of added line add (LineCounts).
  std::size_t lines_written = 0;
  // Whether forms were asked for.
  bool forms_asked = false;
};

enum class ImportStage { kReadingData, kWritingLists };
// Told how far a stage has come: `done` of `total` (bytes or lines).
using ImportProgress =
    std::function<void(ImportStage stage, std::uint64_t done, std::uint64_t total)>;

struct ImportRequest {
  std::string index_path;
  // Empty: DefaultDictPath(index_path).
  std::string dict_path;
  // The lists are written to `output_folder`/share/english and .../turkish.
  std::filesystem::path output_folder = ".";
  // Whether lists already there may be replaced.
  bool replace = false;
  ImportLimits limits = {};
  ImportProgress progress = {};
  // Told what was done about an import that broke off (ListPairWriter).
  ListPairWriter::Notice notice = {};
  // Where the English morphology lies, when inflected forms are to be added
  // (PlanLines()); read, and refused when any file of it is missing or
  // malformed, before anything is written.
  std::optional<MorphologySources> forms = {};
  // Which other kinds of added line are made (LineKinds).
  bool related = true;
  bool contractions = true;
  bool apostrophes = true;
  bool capitals = true;
  // Whether each entry's pronunciation goes before its text (TextOptions).
  bool pronunciations = true;
  // How the lists are written and moved into place.
  ListPairWriter::FileCalls file_calls = ListPairWriter::SystemCalls();
};

// The data file beside an index: its name with ".index" (when it ends so)
// replaced by ".dict.dz" when that file exists, by ".dict" otherwise.
std::string DefaultDictPath(const std::string& index_path);

// Imports a dictd dictionary into a pair of word lists: each headword of the
// index becomes one English line, as indexed, and one Turkish line, the
// flattened text of all its entries (FlattenEntryText(), JoinEntryTexts()),
// in index order; heads that the entries print otherwise, and the
// alternatives they list, are lines of their own as well, and so are the
// inflected forms of English headwords when `request.forms` is set, and the
// other kinds of added line that the request asks for (PlanLines()).
// Metadata entries are left out, and a dictionary that does not declare its
// data UTF-8 is refused.
//
// Everything is read and checked before anything is written; on any failure
// an ImportError names the file (and the index line) and the lists in place
// are as they were. Never ends the process.
ImportSummary ImportDictionary(const ImportRequest& request);

struct ConvertedLists {
  std::string english;
  std::string turkish;
  ImportSummary summary;
};

// The same import from the bytes of the two files, in memory: the lists as
// ImportDictionary() would write them. `compressed`: whether `dict_bytes`
// are gzip (dictzip) data. The names stand in error messages. The forms are
// made with `morphology`, whatever `kinds` names.
ConvertedLists ConvertDictionary(std::string_view index_bytes, std::string_view dict_bytes,
                                 bool compressed, const ImportLimits& limits = {},
                                 std::string_view index_name = "index",
                                 std::string_view dict_name = "dict",
                                 const EnglishMorphology* morphology = nullptr,
                                 LineKinds kinds = {});

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_IMPORT_H_
