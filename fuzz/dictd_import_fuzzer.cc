// The dictd import on any index and data bytes, plain or gzip, perhaps with
// the English forms from morphology files of any bytes, and with or without
// each other kind of added line (contractions, ’ spellings, capitals):
// either it fails with ImportError and writes nothing, or it writes two lists
// of the same number of lines, which the list reader reads back as written.
// Every line of the lists made without any added kind, typed whole, still
// shows what it showed, perhaps followed by more.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "fuzz/scratch_files.h"
#include "tests/support/reference_word_list.h"
#include "tools/import/dictd_import.h"
#include "tools/import/files/import_error.h"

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

// The files of the forms' data, as --forms-data reads them from a folder.
constexpr const char* kFormsFiles[] = {
    "wordnet/index.noun",  "wordnet/index.verb", "wordnet/index.adj", "wordnet/index.adv",
    "wordnet/noun.exc",    "wordnet/verb.exc",   "wordnet/adj.exc",   "wordnet/adv.exc",
    "wordnet/data.noun",   "wordnet/data.verb",  "wordnet/data.adj",  "wordnet/data.adv",
    "wordnet/cntlist.rev", "american-english",   "british-english"};

// Whether every English line of the lists in `plain`, typed whole, shows in
// the lists of `with_added` a Turkish line that begins with the one it shows
// in `plain`.
bool AddedLinesLoseNothing(const std::filesystem::path& plain,
                           const std::filesystem::path& with_added,
                           const std::vector<std::string>& typed) {
  vorbix::WordList plain_english, plain_turkish, english, turkish;
  plain_english.Bind((plain / "english").string());
  plain_turkish.Bind((plain / "turkish").string());
  english.Bind((with_added / "english").string());
  turkish.Bind((with_added / "turkish").string());
  for (const std::string& text : typed) {
    const std::optional<std::string> before = vorbix::LookUp(plain_english, plain_turkish, text);
    const std::optional<std::string> after = vorbix::LookUp(english, turkish, text);
    if (before.has_value() != after.has_value()) return false;
    if (before && !after->starts_with(*before)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool compressed = input.ConsumeBool();
  const bool forms = input.ConsumeBool();
  const bool contractions = input.ConsumeBool();
  const bool apostrophes = input.ConsumeBool();
  const bool capitals = input.ConsumeBool();
  const std::string index = input.ConsumeRandomLengthString(8192);
  std::vector<std::string> forms_texts;
  if (forms) {
    for (const char* name : kFormsFiles) {
      (void)name;
      forms_texts.push_back(input.ConsumeRandomLengthString(4096));
    }
  }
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
  request.contractions = contractions;
  request.apostrophes = apostrophes;
  request.capitals = capitals;
  if (forms) {
    const std::string folder = vorbix::fuzz::ScratchFolder() + "/forms";
    std::filesystem::create_directories(folder + "/wordnet");
    for (std::size_t i = 0; i < forms_texts.size(); ++i) {
      vorbix::fuzz::WriteScratchFile(std::string("forms/") + kFormsFiles[i], forms_texts[i]);
    }
    request.forms = vorbix::MorphologySourcesIn(folder);
  }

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
  Require(summary.forms_asked == forms, "the summary tells whether forms were asked for");
  if (!forms && !contractions && !apostrophes && !capitals) return 0;

  const std::filesystem::path plain = vorbix::fuzz::ScratchFolder() + "/plain";
  std::filesystem::remove_all(plain);
  std::filesystem::create_directory(plain);
  request.output_folder = plain;
  request.forms.reset();
  request.contractions = false;
  request.apostrophes = false;
  request.capitals = false;
  const vorbix::ImportSummary plain_summary = vorbix::ImportDictionary(request);
  Require(summary.lines_written == plain_summary.lines_written + summary.forms_added +
                                       summary.derivations_added + summary.contractions_added +
                                       summary.apostrophes_added + summary.capitals_added,
          "the lines of the added kinds are the lines added");
  Require(AddedLinesLoseNothing(plain / "share", out / "share", ReadBack(plain / "share/english")),
          "every line typed whole shows what it showed without the added lines");
  return 0;
}
