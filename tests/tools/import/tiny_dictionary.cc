/*
 * Builds small dictd dictionaries in memory and writes them out as input for the import tests. A
 * builder keeps two strings, the data and the index; each index line points into the data by byte
 * offset and length, both in base-64 digits. Text must therefore be appended before its index line
 * can be made, but the lines may then be added in another order.
 */
#include "tests/tools/import/tiny_dictionary.h"

#include <zlib.h>

#include <stdexcept>

#include "dictionary/index/line_places.h"

namespace vorbix::test {

// Digits come out lowest first and are put in front, so the highest ends up leftmost: 100 is 1 *
// 64 + 36 and gives "Bk". The do-while still writes one digit for 0.
std::string EncodeBase64Number(std::uint64_t value) {
  static constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[value % 64]);
    value /= 64;
  } while (value != 0);
  return digits;
}

std::string Gzip(std::string_view data) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // Room for the worst case, so that a single deflate() call with Z_FINISH can take all the input.
  std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // Checked only after deflateEnd(), so that the stream's memory is freed on failure too.
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

// Lengths are in bytes, not letters. After a one-byte text, "book" with "book\n1. kitap\n" gets
// offset 1 and length 14: "book\tB\tO".
DictdBuilder& DictdBuilder::Add(std::string_view headword, std::string_view text) {
  const std::uint64_t offset = AddText(text);
  return AddIndexLine(std::string(headword) + '\t' + EncodeBase64Number(offset) + '\t' +
                      EncodeBase64Number(text.size()));
}

std::uint64_t DictdBuilder::AddText(std::string_view text) {
  const std::uint64_t offset = data_.size();
  data_ += text;
  return offset;
}

DictdBuilder& DictdBuilder::AddIndexLine(std::string_view line) {
  index_ += line;
  index_ += '\n';
  return *this;
}

void WriteDictionary(const testing::TempFolder& folder, const DictdBuilder& dict,
                     const std::string& stem, bool compressed) {
  folder.Write(stem + ".index", dict.Index());
  if (compressed) {
    folder.Write(stem + ".dict.dz", Gzip(dict.Data()));
  } else {
    folder.Write(stem + ".dict", dict.Data());
  }
}

DictdBuilder WordsDictionary(std::initializer_list<WordEntry> entries) {
  DictdBuilder dict;
  dict.Add("00-database-utf8", "\n");
  for (const WordEntry& entry : entries) {
    std::string text(entry.headword);
    text.append("\n1. ").append(entry.sense).append("\n");
    dict.Add(entry.headword, text);
  }
  return dict;
}

DictdBuilder TinyDictionary() {
  DictdBuilder dict;
  // Appends the text but only returns its index line, so that data order and index order can
  // differ.
  auto index = [&dict](std::string_view headword, std::string_view text) {
    const std::uint64_t offset = dict.AddText(text);
    return std::string(headword) + '\t' + EncodeBase64Number(offset) + '\t' +
           EncodeBase64Number(text.size());
  };
  // Written to the data in this order...
  const std::string water = index("water", "water /ˈwɔːtə/\n1. su\n   içme suyu\n2. sulamak\n");
  const std::string info = index("00databaseinfo", "A tiny test dictionary.\n");
  const std::string apple = index("apple", "apple /ˈæpəl/\n1. elma\n");
  // Stored before the other "book" but indexed after it; the expected Turkish line follows the
  // index, with "kitap" first.
  const std::string book2 = index("book", "book /bʊk/\n1. deftere geçirmek\n");
  const std::string book1 = index("book", "book /bʊk/\n1. kitap\n2. defter\n");
  const std::string cafe = index("café", "café /kafe/\n1. kahvehane,  kafe\n");
  // The escape \x1a ends at the "g", which is no hex digit; a letter from a to f there would
  // become part of it.
  const std::string odd = index("odd", "odd\n1. tek\rsayı\x1agarip\n2. acayip\n");
  const std::string utf8 = index("00-database-utf8", "\n");
  // Heads that the index squeezes to letters and blanks.
  const std::string after =
      index("afterdinner", "after-dinner /ˌɑːftə dˈɪnə/\n1. akşam yemeğinden sonra\n");
  const std::string aint = index("aint", "ain't /eɪnt/\n1. değil\n");
  const std::string ax = index("ax axe", "ax, axe /aks/\n1. balta\n");
  const std::string axe = index("axe", "axe /aks/\n1. nacak\n");
  const std::string aden =
      index("aden gulf of", "aden, gulf of /ˈeɪdən ɡˈʌlf ɒv/\n1. Aden körfezi\n");
  const std::string colour = index("colour", "color /kˈʌlə/\n1. renk\n");
  const std::string installment = index("installment", "instal(l)ment /ɪnstˈɔːlmənt/\n1. taksit\n");
  // ...and indexed in this one.
  for (const std::string& line : {info, utf8, aden, after, aint, apple, ax, axe, book1, book2, cafe,
                                  colour, installment, odd, water}) {
    // 15 lines, two of them metadata: the other 13 are `kTinyEntries`, which must change along
    // with this list.
    dict.AddIndexLine(line);
  }
  return dict;
}

std::set<std::string> ImportedFileNames() {
  std::set<std::string> names = {"english", "turkish"};
  if (LinePlaces::kKept) names.emplace(LinePlaces::kFileName);
  return names;
}

}  // namespace vorbix::test
