#ifndef VORBIX_TESTS_TOOLS_IMPORT_TINY_DICTIONARY_H_
#define VORBIX_TESTS_TOOLS_IMPORT_TINY_DICTIONARY_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"
#include "tools/import/lines/line_plan.h"

namespace vorbix::test {

// The dictd digits of `value`, the shortest form ("A" for 0).
std::string EncodeBase64Number(std::uint64_t value);

// `data` as one gzip member, as dictzip writes it.
std::string Gzip(std::string_view data);

// A dictd dictionary made line by line.
class DictdBuilder {
 public:
  // Appends `text` to the data and indexes it under `headword`.
  DictdBuilder& Add(std::string_view headword, std::string_view text);
  // Appends `text` to the data only; returns its offset.
  std::uint64_t AddText(std::string_view text);
  // Adds an index line as it stands (without its LF).
  DictdBuilder& AddIndexLine(std::string_view line);

  const std::string& Index() const { return index_; }
  const std::string& Data() const { return data_; }

 private:
  std::string index_;
  std::string data_;
};

// Writes `dict` under `folder` as `stem`.index beside `stem`.dict.dz, as
// dictzip compresses it, or the plain `stem`.dict.
void WriteDictionary(const testing::TempFolder& folder, const DictdBuilder& dict,
                     const std::string& stem, bool compressed = true);

// An entry that prints its headword on its first line and has one sense.
struct WordEntry {
  std::string_view headword;
  std::string_view sense;
};
// A dictionary that declares its text UTF-8 ("00-database-utf8") with these
// entries in this order, each as "book\n1. kitap\n".
DictdBuilder WordsDictionary(std::initializer_list<WordEntry> entries);

// No kinds of added line beyond the printed heads (and the forms, when a
// morphology is given): for the tests of those.
inline constexpr LineKinds kHeadsOnly = {
    .morphology = nullptr, .contractions = false, .apostrophes = false, .capitals = false};

// The dictionary of the import tests: metadata entries, a headword listed
// twice, entries of several lines, a headword with a non-ASCII letter and a
// text holding CR and byte 26, and heads that the entries print otherwise
// than the index: with a hyphen, an apostrophe or parentheses, two
// alternatives (one of them a headword of its own), an inverted name, and a
// head that names another spelling. The data is not in index order.
DictdBuilder TinyDictionary();
// The word lists it becomes: each line also with a capital, and the line
// with an apostrophe also with ’; each entry's pronunciation first.
inline constexpr std::string_view kTinyEnglish =
    "aden gulf of\n"
    "Aden gulf of\n"
    "aden, gulf of\n"
    "Aden, gulf of\n"
    "afterdinner\n"
    "Afterdinner\n"
    "after-dinner\n"
    "After-dinner\n"
    "aint\n"
    "Aint\n"
    "ain't\n"
    "Ain't\n"
    "ain’t\n"
    "Ain’t\n"
    "apple\n"
    "Apple\n"
    "ax\n"
    "Ax\n"
    "ax axe\n"
    "Ax axe\n"
    "ax, axe\n"
    "Ax, axe\n"
    "axe\n"
    "Axe\n"
    "book\n"
    "Book\n"
    "café\n"
    "Café\n"
    "colour\n"
    "Colour\n"
    "installment\n"
    "Installment\n"
    "instal(l)ment\n"
    "Instal(l)ment\n"
    "odd\n"
    "Odd\n"
    "water\n"
    "Water\n";
inline constexpr std::string_view kTinyTurkish =
    "/ˈeɪdən ɡˈʌlf ɒv/ 1. Aden körfezi\n"
    "/ˈeɪdən ɡˈʌlf ɒv/ 1. Aden körfezi\n"
    "/ˈeɪdən ɡˈʌlf ɒv/ 1. Aden körfezi\n"
    "/ˈeɪdən ɡˈʌlf ɒv/ 1. Aden körfezi\n"
    "/ˌɑːftə dˈɪnə/ 1. akşam yemeğinden sonra\n"
    "/ˌɑːftə dˈɪnə/ 1. akşam yemeğinden sonra\n"
    "/ˌɑːftə dˈɪnə/ 1. akşam yemeğinden sonra\n"
    "/ˌɑːftə dˈɪnə/ 1. akşam yemeğinden sonra\n"
    "/eɪnt/ 1. değil\n"
    "/eɪnt/ 1. değil\n"
    "/eɪnt/ 1. değil\n"
    "/eɪnt/ 1. değil\n"
    "/eɪnt/ 1. değil\n"
    "/eɪnt/ 1. değil\n"
    "/ˈæpəl/ 1. elma\n"
    "/ˈæpəl/ 1. elma\n"
    "/aks/ 1. balta\n"
    "/aks/ 1. balta\n"
    "/aks/ 1. balta\n"
    "/aks/ 1. balta\n"
    "/aks/ 1. balta\n"
    "/aks/ 1. balta\n"
    "/aks/ 1. nacak | 1. balta\n"
    "/aks/ 1. nacak | 1. balta\n"
    "/bʊk/ 1. kitap; 2. defter | 1. deftere geçirmek\n"
    "/bʊk/ 1. kitap; 2. defter | 1. deftere geçirmek\n"
    "/kafe/ 1. kahvehane, kafe\n"
    "/kafe/ 1. kahvehane, kafe\n"
    "color /kˈʌlə/; 1. renk\n"
    "color /kˈʌlə/; 1. renk\n"
    "/ɪnstˈɔːlmənt/ 1. taksit\n"
    "/ɪnstˈɔːlmənt/ 1. taksit\n"
    "/ɪnstˈɔːlmənt/ 1. taksit\n"
    "/ɪnstˈɔːlmənt/ 1. taksit\n"
    "1. tek sayı garip; 2. acayip\n"
    "1. tek sayı garip; 2. acayip\n"
    "/ˈwɔːtə/ 1. su içme suyu; 2. sulamak\n"
    "/ˈwɔːtə/ 1. su içme suyu; 2. sulamak\n";
// Its index entries, metadata left out, and the lines they become.
inline constexpr std::size_t kTinyEntries = 13;
inline constexpr std::size_t kTinyLines = 38;

// The files an import leaves in its share/: the two lists and, where this
// platform keeps them, the places of the Turkish lines.
std::set<std::string> ImportedFileNames();

}  // namespace vorbix::test

#endif  // VORBIX_TESTS_TOOLS_IMPORT_TINY_DICTIONARY_H_
