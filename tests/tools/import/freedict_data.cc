/*
 * Tells tests whether FreeDict's dictionaries and the forms' data are present, and builds the
 * lists from them. Each check gives the first lack it finds, or nothing when all is there. The
 * builders don't repeat these checks, so a test makes the matching one first. English-German is
 * converted from file contents read here, while English-Turkish goes through ImportLists() with a
 * request.
 */
#include "tests/tools/import/freedict_data.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/file_contents.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix::test {

std::optional<testing::MissingData> MissingFreeDict() {
  if (!std::filesystem::exists(kFreeDictIndex) || !std::filesystem::exists(kFreeDictData)) {
    return testing::MissingData{"dict-freedict-eng-tur is not installed"};
  }
  return std::nullopt;
}

namespace {

// The forms' data where the import looks for them: nothing when they are
// there.
std::optional<testing::MissingData> MissingForms() {
  namespace fs = std::filesystem;
  const MorphologySources sources = DefaultMorphologySources();
  // An empty list of spelling lists passes, since all_of is true of no elements.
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

}  // namespace

std::optional<testing::MissingData> MissingFreeDictOrForms() {
  // The dictionary goes first: if both are lacking, only its message is given.
  if (std::optional<testing::MissingData> missing = MissingFreeDict()) return missing;
  return MissingForms();
}

std::optional<testing::MissingData> MissingEngDeuOrForms() {
  if (!std::filesystem::exists(kEngDeuIndex) || !std::filesystem::exists(kEngDeuData)) {
    return testing::MissingData{"dict-freedict-eng-deu is not installed"};
  }
  return MissingForms();
}

ImportedLists ConvertEngDeu(bool related, bool capitals) {
  // Parsed once, on the first call, and shared by later ones whatever their flags, so the forms'
  // data must be there by then.
  static const EnglishMorphology morphology =
      EnglishMorphology::Parse(ReadMorphologyTexts(DefaultMorphologySources()));
  LineKinds kinds;
  kinds.related = related;
  kinds.capitals = capitals;
  return ImportedLists::Of(ConvertDictionary(testing::ReadFile(kEngDeuIndex),
                                             testing::ReadFile(kEngDeuData), true, {}, kEngDeuIndex,
                                             kEngDeuData, &morphology, kinds));
}

const ImportedLists& EngDeuWithEveryKind() {
  // The reference stays good until the program ends.
  static const ImportedLists lists = ConvertEngDeu(true, true);
  return lists;
}

ImportedLists ImportFreeDictLists(ImportRequest request) {
  // Replaces any index path the caller set; the other fields pass through unchanged.
  request.index_path = kFreeDictIndex;
  return ImportLists(std::move(request));
}

ImportedLists ImportFreeDictWithForms(bool related, bool written_variants) {
  ImportRequest request;
  request.forms = DefaultMorphologySources();
  request.related = related;
  // One flag switches these three kinds together; related words have their own.
  request.contractions = written_variants;
  request.apostrophes = written_variants;
  request.capitals = written_variants;
  request.pronunciations = false;
  return ImportFreeDictLists(std::move(request));
}

}  // namespace vorbix::test
