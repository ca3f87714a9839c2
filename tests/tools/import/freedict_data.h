#ifndef VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_
#define VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_

#include <optional>

#include "tests/support/debian_data.h"
#include "tests/tools/import/imported_lists.h"
#include "tools/import/dictd_import.h"

namespace vorbix::test {

inline constexpr const char* kFreeDictIndex = "/usr/share/dictd/freedict-eng-tur.index";
inline constexpr const char* kFreeDictData = "/usr/share/dictd/freedict-eng-tur.dict.dz";

// What this machine lacks to import FreeDict: its files (Debian's
// dict-freedict-eng-tur).
std::optional<testing::MissingData> MissingFreeDict();
// The same, or the forms' data where the import looks for them (on Linux
// Debian's wordnet-base, wamerican and wbritish; on Windows english-forms
// beside the program, which only the packages hold, so that their lack is
// no broken set-up there).
std::optional<testing::MissingData> MissingFreeDictOrForms();

inline constexpr const char* kEngDeuIndex = "/usr/share/dictd/freedict-eng-deu.index";
inline constexpr const char* kEngDeuData = "/usr/share/dictd/freedict-eng-deu.dict.dz";

// What this machine lacks to import FreeDict's English-German dictionary with
// the forms: its files (Debian's dict-freedict-eng-deu), or the forms' data
// (as MissingFreeDictOrForms()).
std::optional<testing::MissingData> MissingEngDeuOrForms();

// FreeDict's English-German dictionary imported in memory, with the forms
// and the other kinds of added line but for those named. The lists with
// every kind are made once and kept, for the tests that one run of the
// test program holds.
const ImportedLists& EngDeuWithEveryKind();
ImportedLists ConvertEngDeu(bool related, bool capitals);

// FreeDict imported as `request` asks (ImportLists(), its index set here).
ImportedLists ImportFreeDictLists(ImportRequest request);
// FreeDict as the import makes it by default, with the forms (their data:
// MissingFreeDictOrForms()), and with or without the related words' lines
// and the written variants' (capitals, ’, contractions); without the
// pronunciations, which have tests of their own.
ImportedLists ImportFreeDictWithForms(bool related, bool written_variants = true);

}  // namespace vorbix::test

#endif  // VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_
