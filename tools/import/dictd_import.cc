/*
 * Converts a dictd dictionary, an index and its data, into an English and a Turkish list whose
 * lines match by number. ImportDictionary() works from files and writes files; ConvertDictionary()
 * does the same conversion on bytes in memory. Both load the index, work out how far into the data
 * it reaches, decode the data, check the entries against its real size and pass the result to
 * EmitLines(). That order matters: DataNeeded() rules out overflow for the sums in CheckRanges(),
 * and CheckRanges() must pass before entries are read from the data. Refusals are thrown as
 * ImportError.
 */
#include "tools/import/dictd_import.h"

#include <algorithm>
#include <vector>

#include "dictionary/index/line_places.h"
#include "dictionary/list_format.h"
#include "tools/import/dictd/dict_data.h"
#include "tools/import/dictd/dictd_index.h"
#include "tools/import/dictd/entry_text.h"
#include "tools/import/files/import_error.h"
#include "tools/import/files/utf8_path.h"
#include "tools/import/files/whole_file.h"
#include "tools/import/lines/line_plan.h"
#include "tools/import/lines/line_texts.h"
#include "tools/import/morphology/morphology_files.h"
#include "tools/import/pair/list_pair_writer.h"
#include "tools/import/usage/word_class_use.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

using LineSink = std::function<void(std::string_view english, std::string_view turkish)>;

// The parsed index, refused when it cannot give a usable pair of lists.
DictdIndex LoadIndex(std::string_view bytes, std::string_view index_name) {
  DictdIndex index = ParseDictdIndex(bytes, index_name);
  if (!index.has_utf8_marker) {
    throw ImportError(ErrorAt(index_name, 0,
                              "no 00databaseutf8 entry: the dictionary does not declare its "
                              "text UTF-8, and the word lists must be UTF-8"));
  }
  // Tested before the next condition, which an index of metadata alone would also meet, as 0 == 0,
  // and so get the less exact message.
  if (index.words.empty()) {
    throw ImportError(ErrorAt(index_name, 0, "no words in the index, only metadata"));
  }
  if (index.words.size() == index.lines_without_headword) {
    throw ImportError(ErrorAt(index_name, 0, "no words in the index: no line has a headword"));
  }
  return index;
}

// How many bytes of the data the entries reach into.
std::uint64_t DataNeeded(const DictdIndex& index, std::string_view index_name,
                         const ImportLimits& limits) {
  std::uint64_t needed = 0;
  for (const IndexEntry& entry : index.words) {
    // Compared by subtraction because the sum itself would wrap: an offset of UINT64_MAX - 4 with
    // length 10 would end at byte 5 and pass the limit below.
    if (entry.length > UINT64_MAX - entry.offset) {
      throw ImportError(ErrorAt(index_name, entry.line, "offset + length overflows"));
    }
    const std::uint64_t end = entry.offset + entry.length;
    if (end > limits.max_data_bytes) {
      throw ImportError(ErrorAt(index_name, entry.line,
                                "entry ends at byte " + std::to_string(end) + ", past the " +
                                    SizeText(limits.max_data_bytes) +
                                    " of data this program holds"));
    }
    // The furthest end, not the sum of lengths: entries at 100 with length 20 and at 0 with length
    // 40 need 120 bytes, in whatever order they stand.
    needed = std::max(needed, end);
  }
  return needed;
}

void CheckRanges(const DictdIndex& index, std::uint64_t data_size, std::string_view index_name,
                 std::string_view dict_name) {
  for (const IndexEntry& entry : index.words) {
    // The sum cannot wrap, since DataNeeded() has refused such entries. An entry that ends exactly
    // at `data_size` fits.
    if (entry.offset + entry.length > data_size) {
      const std::string name =
          entry.headword.empty() ? "with no headword" : "'" + entry.headword + "'";
      throw ImportError(ErrorAt(
          index_name, entry.line,
          "entry " + name + " (bytes " + std::to_string(entry.offset) + " to " +
              std::to_string(entry.offset + entry.length) + ") runs past the end of the data (" +
              std::to_string(data_size) + " bytes in " + std::string(dict_name) + ")"));
    }
  }
}

ImportSummary EmitLines(const DictdIndex& index, std::string_view data, const LineSink& sink,
                        const ImportProgress& progress, const LineKinds& kinds) {
  LinePlan plan = PlanLines(index, data, kinds);
  ImportSummary summary;
  // Fills the LineCounts part of the summary in one go; the fields after it come from the index
  // and the plan.
  static_cast<LineCounts&>(summary) = plan.counts;
  summary.entries_read = index.words.size();
  summary.metadata_entries = index.metadata_entries;
  summary.lines_without_headword = index.lines_without_headword;
  summary.lines_written = plan.lines.size();
  summary.forms_asked = kinds.morphology != nullptr;
  // Paired with `plan.lines` by position below, so it must hold one text for each planned line, in
  // the same order.
  const std::vector<std::string> turkish = TurkishLines(plan.lines, data, kinds.text);
  for (std::size_t i = 0; i < plan.lines.size(); ++i) {
    sink(plan.lines[i].english, turkish[i]);
    // With 2000 lines this reports 1, 1025 and 2000: the last line is reported even when it does
    // not fall on a step of 1024.
    if (progress && (i % 1024 == 0 || i + 1 == plan.lines.size())) {
      progress(ImportStage::kWritingLists, i + 1, plan.lines.size());
    }
  }
  return summary;
}

}  // namespace

std::string DefaultDictPath(const std::string& index_path) {
  std::string base = index_path;
  if (base.ends_with(".index")) base.resize(base.size() - 6);
  std::error_code ignored;
  // With an error code, exists() answers false on failure instead of throwing, so the plain
  // ".dict" path is returned then too. Whether that file exists is not checked here.
  if (fs::exists(Utf8Path(base + ".dict.dz"), ignored)) return base + ".dict.dz";
  return base + ".dict";
}

ImportSummary ImportDictionary(const ImportRequest& request) {
  const std::string& index_path = request.index_path;
  const std::string dict_path =
      request.dict_path.empty() ? DefaultDictPath(index_path) : request.dict_path;
  ListPairWriter writer(request.output_folder / "share", request.replace, request.file_calls);
  writer.OnNotice(request.notice);
  // Before any reading, so that a refusal comes at once.
  writer.CheckTargets();

  const DictdIndex index =
      LoadIndex(ReadWholeFile(index_path, request.limits.max_index_bytes, "index"), index_path);
  const std::uint64_t needed = DataNeeded(index, index_path, request.limits);
  ReadProgress read_progress;
  // Without a callback in the request `read_progress` stays empty, rather than wrapping an empty
  // function that would throw when called.
  if (request.progress) {
    read_progress = [&request](std::uint64_t done, std::uint64_t total) {
      request.progress(ImportStage::kReadingData, done, total);
    };
  }
  const std::string data = ReadDictData(dict_path, needed, read_progress);
  CheckRanges(index, data.size(), index_path, dict_path);
  // `kinds` below keeps bare pointers to this object and to its word use, so it must stay alive
  // and in place until EmitLines() returns.
  std::optional<EnglishMorphology> morphology;
  if (request.forms) morphology = EnglishMorphology::Parse(ReadMorphologyTexts(*request.forms));

  LineKinds kinds;
  kinds.morphology = morphology ? &*morphology : nullptr;
  kinds.related = request.related;
  kinds.contractions = request.contractions;
  kinds.apostrophes = request.apostrophes;
  kinds.capitals = request.capitals;
  kinds.text.pronunciations = request.pronunciations;
  kinds.text.word_use = morphology ? &morphology->WordUse() : nullptr;
  // Opened only once the index, the data and any morphology have been read and checked, so a
  // refusal of any of them comes before the writer is opened.
  writer.Open();
  const ImportSummary summary = EmitLines(
      index, data,
      [&writer](std::string_view english, std::string_view turkish) {
        writer.Add(english, turkish);
      },
      request.progress, kinds);
  // Reached only when each line has been added; an exception from EmitLines() passes it by.
  writer.Commit();
  // Only a lookup's speed hangs on it: the lists are in place without it.
  const fs::path share = request.output_folder / "share";
  // Comes after Commit() because it is given the paths of the finished lists. Trouble reported
  // here goes out as a notice, and the import still returns its summary.
  if (auto trouble = LinePlaces::Write(PathText(share / "english"), PathText(share / "turkish"))) {
    if (request.notice) request.notice("no index of the Turkish lines' places: " + *trouble);
  }
  return summary;
}

ConvertedLists ConvertDictionary(std::string_view index_bytes, std::string_view dict_bytes,
                                 bool compressed, const ImportLimits& limits,
                                 std::string_view index_name, std::string_view dict_name,
                                 const EnglishMorphology* morphology, LineKinds kinds) {
  // The bytes are already in memory here, so the limit that ImportDictionary() hands to
  // ReadWholeFile() is tested by hand.
  if (index_bytes.size() > limits.max_index_bytes) {
    throw ImportError(ErrorAt(
        index_name, 0,
        "index larger than the " + SizeText(limits.max_index_bytes) + " this program reads"));
  }
  const DictdIndex index = LoadIndex(index_bytes, index_name);
  const std::uint64_t needed = DataNeeded(index, index_name, limits);
  const std::string data = DecodeDictData(dict_bytes, compressed, needed, dict_name);
  CheckRanges(index, data.size(), index_name, dict_name);

  // Replaces whatever the caller set in its own `kinds`, which came by value and is not touched.
  // `kinds.text`, with its `word_use`, is not derived from `morphology` here as ImportDictionary()
  // does; it is used as passed.
  kinds.morphology = morphology;
  ConvertedLists lists;
  lists.summary = EmitLines(
      index, data,
      [&lists](std::string_view english, std::string_view turkish) {
        // Each text gets its line end, the last one too, so both lists grow by one line per call
        // and stay in step.
        lists.english.append(english).append(1, kLf);
        lists.turkish.append(turkish).append(1, kLf);
      },
      {}, kinds);
  return lists;
}

}  // namespace vorbix
