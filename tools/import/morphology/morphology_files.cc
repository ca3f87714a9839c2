/*
 * Reads the morphology data files whole and parses their text into lists: lemmas of an index,
 * synsets with their words and pointers, irregular forms, and spellings. ReadMorphologyFile()
 * checks only that a file is there in full; the four parsers then work on bytes in memory, line by
 * line. Parsing is strict: a malformed line or a text without entries ends in Refuse(), which
 * throws ImportError, so no caller gets a partial result.
 */
#include "tools/import/morphology/morphology_files.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "tools/import/files/import_error.h"
#include "tools/import/files/text_lines.h"
#include "tools/import/files/whole_file.h"

namespace vorbix {
namespace {

// The fields of `line` between runs of blanks.
std::vector<std::string_view> Fields(std::string_view line) {
  // The fields are views into `line` and hold only as long as its bytes do. Leading, trailing and
  // repeated blanks make no empty fields.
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
  // An empty field or a number too large for 32 bits sets the error; the check of the end refuses
  // digits with something after them, such as "12x".
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

[[noreturn]] void Refuse(std::string_view name, std::size_t line, std::string_view what) {
  throw ImportError(ErrorAt(name, line, what));
}

// The number that all of `field` writes in `base`, if it does.
template <typename Number>
bool ParseNumber(std::string_view field, int base, Number& number) {
  const char* end = field.data() + field.size();
  const auto [at, error] = std::from_chars(field.data(), end, number, base);
  return !field.empty() && error == std::errc() && at == end;
}

bool IsPartOfSpeech(std::string_view field) {
  return field == "n" || field == "v" || field == "a" || field == "s" || field == "r";
}

// One line of a data file, read into `data`; empty when the line is good,
// else what is wrong with it.
std::string_view ParseSynsetLine(std::string_view line, char part_of_speech, std::size_t number,
                                 WordnetData& data) {
  // The gloss is cut off first, as its words would otherwise count as fields and hide a missing
  // pointer.
  const std::vector<std::string_view> fields = Fields(line.substr(0, line.find('|')));
  WordnetData::Synset synset;
  std::size_t word_count = 0;
  // The word count is hexadecimal, unlike the offset and the pointer count: "0a" is ten words.
  if (fields.size() < 4 || !ParseNumber(fields[0], 10, synset.offset) ||
      !ParseNumber(fields[3], 16, word_count)) {
    return "no synset's offset and word count";
  }
  // WordNet's adjective file marks satellite adjectives with "s", so both letters belong there.
  const bool same_part = fields[2] == std::string_view(&part_of_speech, 1) ||
                         (part_of_speech == 'a' && fields[2] == "s");
  if (!same_part) return "a synset of another part of speech";
  if (!ParseNumber(fields[1], 10, synset.lex_file)) return "no synset's lexicographer file";
  // Four fields come first, then two for each word, of which only the first is kept. With two
  // words the pointer count is field 8.
  const std::size_t pointers_at = 4 + 2 * word_count;
  std::size_t pointer_count = 0;
  if (word_count == 0 || fields.size() <= pointers_at ||
      !ParseNumber(fields[pointers_at], 10, pointer_count)) {
    return "not as many words as the synset's count, and their pointers' count";
  }
  // Each pointer takes four fields. One word and two pointers need 6 + 1 + 8 = 15 fields; checking
  // here keeps the indexing below within the list.
  if (fields.size() < pointers_at + 1 + 4 * pointer_count) {
    return "not as many pointers as the synset's count";
  }
  // The synset's words are appended below, so the present size is the index of its first one.
  synset.first_word = data.words.size();
  synset.word_count = word_count;
  synset.line = number;
  if (const std::size_t bar = line.find('|'); bar != std::string_view::npos) {
    // A view into the text: the bytes given to the parser must outlive the data.
    synset.gloss = line.substr(bar + 1);
    while (synset.gloss.starts_with(' ')) synset.gloss.remove_prefix(1);
  }
  for (std::size_t i = 0; i < word_count; ++i) {
    std::string_view word = fields[4 + 2 * i];
    // An adjective's place: "galore(ip)".
    if (word.ends_with(')')) word = word.substr(0, word.rfind('('));
    data.words.push_back(word);
  }
  for (std::size_t i = 0; i < pointer_count; ++i) {
    const std::string_view* pointer = &fields[pointers_at + 1 + 4 * i];
    WordnetData::Derivation derivation;
    unsigned words = 0;
    // The last field is two hexadecimal digits for the source word and two for the target word, so
    // exactly four characters are asked for.
    if (!ParseNumber(pointer[1], 10, derivation.target_offset) || !IsPartOfSpeech(pointer[2]) ||
        pointer[3].size() != 4 || !ParseNumber(pointer[3], 16, words)) {
      return "a pointer that is not \"SYMBOL OFFSET PART SOURCE_TARGET\"";
    }
    // The synset is appended only at the end, so the present size is the index it will get. This
    // also leaves the hypernyms sorted by synset, which LivingThings::FromData() needs for its
    // search.
    if ((pointer[0] == "@" || pointer[0] == "@i") && part_of_speech == 'n' && pointer[2] == "n") {
      data.hypernyms.push_back({data.synsets.size(), derivation.target_offset});
    }
    // Pointers of other kinds are checked for their form above, but not kept.
    if (pointer[0] != "+") continue;
    // "0102" gives source word 1 and target word 2, stored below as 0 and 1.
    derivation.source_word = words >> 8;
    derivation.target_word = words & 0xff;
    // Word numbers start at 1 here; a 0 would wrap around when lowered below. The target's upper
    // bound is not tested, as its synset may not have been read yet.
    if (derivation.source_word == 0 || derivation.source_word > word_count ||
        derivation.target_word == 0) {
      return "a derivation pointer whose words are not a word of each synset";
    }
    --derivation.source_word;
    --derivation.target_word;
    derivation.synset = data.synsets.size();
    // Satellites are folded into "a", so that the letter tells which of the four files holds the
    // target.
    derivation.target_part = pointer[2] == "s" ? 'a' : pointer[2][0];
    derivation.line = number;
    data.derivations.push_back(derivation);
  }
  data.synsets.push_back(synset);
  return {};
}

}  // namespace

std::string ReadMorphologyFile(const std::string& path) {
  std::string bytes = ReadWholeFile(path, kMaxMorphologyFileBytes, "the file is");
  // Tested before the line end, since an empty text would fail that test too and be reported as
  // cut short.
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
    // WordNet's files open with a licence text whose lines begin with two blanks.
    if (line.starts_with("  ")) return;
    const std::vector<std::string_view> fields = Fields(line);
    auto refuse = [&] {
      Refuse(name, number,
             std::string("not a line of a WordNet index of part of speech '") + part_of_speech +
                 "' (\"LEMMA " + part_of_speech + " SYNSETS POINTERS [SYMBOL...] SENSES TAGGED " +
                 "OFFSET...\")");
    };
    if (fields.size() < 4 || fields[1] != std::string_view(&part_of_speech, 1)) refuse();
    // With 2 pointers, fields 4 and 5 are symbols, 6 the senses, 7 the tagged senses and 8 the
    // first offset: at least 9 fields, and 9 - 4 = 2 + 3.
    const std::optional<std::uint32_t> pointers = Count(fields[3]);
    // The symbols, then the senses, the tagged senses and an offset at least.
    if (!pointers || fields.size() - 4 < std::size_t{*pointers} + 3) refuse();
    const std::optional<std::uint32_t> tagged = Count(fields[4 + *pointers + 1]);
    if (!tagged) refuse();
    WordnetLemma lemma{std::string(fields[0]), *tagged, {}};
    for (std::size_t i = 4 + *pointers + 2; i < fields.size(); ++i) {
      const std::optional<std::uint32_t> offset = Count(fields[i]);
      if (!offset) refuse();
      lemma.synsets.push_back(*offset);
    }
    lemmas.push_back(std::move(lemma));
  });
  if (lemmas.empty()) Refuse(name, 0, "no lemmas in this WordNet index");
  return lemmas;
}

WordnetData ParseWordnetData(std::string_view bytes, char part_of_speech, std::string_view name) {
  WordnetData data;
  ForEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
    if (line.starts_with("  ")) return;
    const std::string_view wrong = ParseSynsetLine(line, part_of_speech, number, data);
    if (!wrong.empty()) {
      Refuse(name, number,
             std::string("not a line of a WordNet data file of part of speech '") + part_of_speech +
                 "': " + std::string(wrong));
    }
    // An offset is where the line stands in the file, so they ascend.
    const std::size_t synsets = data.synsets.size();
    // Equal offsets are refused too. The binary search in LivingThings::FromData() depends on this
    // order.
    if (synsets > 1 && data.synsets[synsets - 2].offset >= data.synsets[synsets - 1].offset) {
      Refuse(name, number, "a synset whose offset is not above the one of the line before");
    }
  });
  if (data.synsets.empty()) Refuse(name, 0, "no synsets in this WordNet data file");
  return data;
}

std::vector<IrregularForm> ParseExceptionList(std::string_view bytes, std::string_view name) {
  std::vector<IrregularForm> forms;
  ForEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
    const std::vector<std::string_view> fields = Fields(line);
    // A form may have several bases, and all fields after the first are kept as such.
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
    // The cast keeps bytes above 0x7f, as in accented letters, from counting as negative and so as
    // blanks where char is signed.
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
