#include "tools/import/morphology/morphology_files.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "tools/import/import_error.h"
#include "tools/import/text_lines.h"
#include "tools/import/whole_file.h"

namespace vorbix {
namespace {

// The fields of `line` between runs of blanks.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// A count of a WordNet index: decimal digits.
std::optional<std::uint32_t> Count(std::string_view field) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

[[noreturn]] void Refuse(std::string_view name, std::size_t line, std::string_view what) {
  throw ImportError(ErrorAt(name, line, what));
}

}  // namespace

std::string ReadMorphologyFile(const std::string& path) {
  std::string bytes = ReadWholeFile(path, kMaxMorphologyFileBytes, "the file is");
  if (bytes.empty()) Refuse(path, 0, "the file is empty");
  if (!bytes.ends_with('\n')) {
    Refuse(path, 0, "ends in the middle of a line: the file is cut short");
  }
  return bytes;
}

std::vector<WordnetLemma> ParseWordnetIndex(std::string_view bytes, char part_of_speech,
                                            std::string_view name) {
  std::vector<WordnetLemma> lemmas;
  ForEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
    if (line.starts_with("  ")) return;
    const std::vector<std::string_view> fields = Fields(line);
    auto refuse = [&] {
      Refuse(name, number,
             std::string("not a line of a WordNet index of part of speech '") + part_of_speech +
                 "' (\"LEMMA " + part_of_speech + " SYNSETS POINTERS [SYMBOL...] SENSES TAGGED " +
                 "OFFSET...\")");
    };
    if (fields.size() < 4 || fields[1] != std::string_view(&part_of_speech, 1)) refuse();
    const std::optional<std::uint32_t> pointers = Count(fields[3]);
    // The symbols, then the senses, the tagged senses and an offset at least.
    if (!pointers || fields.size() - 4 < std::size_t{*pointers} + 3) refuse();
    const std::optional<std::uint32_t> tagged = Count(fields[4 + *pointers + 1]);
    if (!tagged) refuse();
    lemmas.push_back({std::string(fields[0]), *tagged});
  });
  if (lemmas.empty()) Refuse(name, 0, "no lemmas in this WordNet index");
  return lemmas;
}

std::vector<IrregularForm> ParseExceptionList(std::string_view bytes, std::string_view name) {
  std::vector<IrregularForm> forms;
  ForEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() < 2) {
      Refuse(name, number, "not a line of a WordNet exception list (\"FORM BASE [BASE...]\")");
    }
    IrregularForm& form = forms.emplace_back();
    form.form = fields[0];
    form.bases.assign(fields.begin() + 1, fields.end());
  });
  if (forms.empty()) Refuse(name, 0, "no forms in this WordNet exception list");
  return forms;
}

std::vector<std::string> ParseSpellingList(std::string_view bytes, std::string_view name) {
  std::vector<std::string> words;
  ForEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
    const bool plain = !line.empty() && std::none_of(line.begin(), line.end(), [](char c) {
      return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
    if (!plain) Refuse(name, number, "not a word: a word list holds one word a line");
    words.emplace_back(line);
  });
  if (words.empty()) Refuse(name, 0, "no words in this word list");
  return words;
}

}  // namespace vorbix
