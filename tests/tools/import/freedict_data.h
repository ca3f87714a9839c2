#ifndef VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_
#define VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/debian_data.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix::test {

inline constexpr const char* kFreeDictIndex = "/usr/share/dictd/freedict-eng-tur.index";

// What this machine lacks to import FreeDict with the forms and the related
// words: its files (Debian's dict-freedict-eng-tur), or the forms' data where
// the import looks for them (on Linux Debian's wordnet-base, wamerican and
// wbritish; on Windows english-forms beside the program, which only the
// packages hold, so that their lack is no broken set-up there).
inline std::optional<testing::MissingData> MissingFreeDictOrForms() {
  namespace fs = std::filesystem;
  if (!fs::exists(kFreeDictIndex)) {
    return testing::MissingData{"dict-freedict-eng-tur is not installed"};
  }
  const MorphologySources sources = DefaultMorphologySources();
  if (fs::exists(fs::path(sources.wordnet_folder) / "index.noun") &&
      fs::exists(fs::path(sources.wordnet_folder) / "data.noun") &&
      std::all_of(sources.spelling_lists.begin(), sources.spelling_lists.end(),
                  [](const std::string& list) { return fs::exists(list); })) {
    return std::nullopt;
  }
#ifdef _WIN32
  return testing::MissingData{"no english-forms beside the test program", false};
#else
  return testing::MissingData{"wordnet-base, wamerican or wbritish is not installed"};
#endif
}

}  // namespace vorbix::test

#endif  // VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_
