// The dictd import on any index and data bytes, plain or gzip: either it
// fails with ImportError and writes nothing, or it writes two lists of the
// same number of lines, which the list reader reads back as written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/word_list.h"
#include "fuzz/scratch_files.h"
#include "tests/support/reference_word_list.h"
#include "tools/import/dictd_import.h"
#include "tools/import/import_error.h"

namespace {

using vorbix::fuzz::Require;

// The lines the list reader yields from the file at `path`.
std::vector<std::string> ReadBack(const std::filesystem::path& path) {
  vorbix::WordList list;
  list.Bind(path.string());
  list.Open();
  std::vector<std::string> lines;
  while (!list.AtEnd()) lines.push_back(list.ReadLine());
  return lines;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::string bytes;
  // Through the file layer itself, so that a list the reader could not open
  // counts as not written.
  vorbix::ReadOnlyFile file;
  file.Open(path.string());
  char buffer[4096];
  for (std::size_t n; (n = file.Read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool compressed = input.ConsumeBool();
  const std::string index = input.ConsumeRandomLengthString(8192);
  const std::string dict = input.ConsumeRemainingBytesAsString();

  vorbix::ImportRequest request;
  request.index_path = vorbix::fuzz::WriteScratchFile("words.index", index);
  request.dict_path =
      vorbix::fuzz::WriteScratchFile(compressed ? "words.dict.dz" : "words.dict", dict);
  const std::filesystem::path out = vorbix::fuzz::ScratchFolder() + "/out";
  std::filesystem::remove_all(out);
  std::filesystem::create_directory(out);
  request.output_folder = out;
  // Small enough that no input makes the fuzzer run out of memory.
  request.limits.max_index_bytes = 1 << 20;
  request.limits.max_data_bytes = 16 << 20;

  vorbix::ImportSummary summary;
  try {
    summary = vorbix::ImportDictionary(request);
  } catch (const vorbix::ImportError& error) {
    Require(std::string_view(error.what()).size() > 0, "an import error says what went wrong");
    Require(std::filesystem::is_empty(out), "a failed import writes nothing");
    return 0;
  }

  const std::filesystem::path english = out / "share/english";
  const std::filesystem::path turkish = out / "share/turkish";
  const std::vector<std::string> english_lines = ReadBack(english);
  const std::vector<std::string> turkish_lines = ReadBack(turkish);
  Require(english_lines.size() == turkish_lines.size(), "both lists have the same length");
  Require(english_lines.size() == summary.lines_written, "the summary counts the lines");
  Require(english_lines == vorbix::testing::ReferenceLines(FileBytes(english)),
          "the reader reads the English list as written");
  Require(turkish_lines == vorbix::testing::ReferenceLines(FileBytes(turkish)),
          "the reader reads the Turkish list as written");
  return 0;
}
