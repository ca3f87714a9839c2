#include "tests/tools/import/freedict_data.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "tools/import/morphology/english_morphology.h"

namespace vorbix::test {

std::optional<testing::MissingData> MissingFreeDict() {
  if (!std::filesystem::exists(kFreeDictIndex) || !std::filesystem::exists(kFreeDictData)) {
    return testing::MissingData{"dict-freedict-eng-tur is not installed"};
  }
  return std::nullopt;
}

std::optional<testing::MissingData> MissingFreeDictOrForms() {
  namespace fs = std::filesystem;
  if (std::optional<testing::MissingData> missing = MissingFreeDict()) return missing;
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

ImportedLists ImportFreeDictLists(ImportRequest request) {
  request.index_path = kFreeDictIndex;
  return ImportLists(std::move(request));
}

ImportedLists ImportFreeDictWithForms(bool related, bool written_variants) {
  ImportRequest request;
  request.forms = DefaultMorphologySources();
  request.related = related;
  request.contractions = written_variants;
  request.apostrophes = written_variants;
  request.capitals = written_variants;
  request.pronunciations = false;
  return ImportFreeDictLists(std::move(request));
}

}  // namespace vorbix::test
