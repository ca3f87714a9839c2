#include "tests/tools/import/freedict_data.h"

#include <algorithm>
#include <filesystem>

#include "tests/support/file_contents.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix::test {

std::optional<testing::MissingData> MissingFreeDictOrForms() {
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

std::unordered_map<std::string, std::string> FreeDictLists::ShownFor(
    const std::unordered_set<std::string>& typed) const {
  std::unordered_map<std::string, std::string> shown;
  for (std::size_t i = 0; i < english.size(); ++i) {
    for (std::size_t length = 1; length <= english[i].size(); ++length) {
      const std::string text = english[i].substr(0, length);
      if (typed.contains(text)) shown.try_emplace(text, turkish[i]);
    }
  }
  return shown;
}

std::unordered_map<std::string, std::string> FreeDictLists::ShownForBeginnings(
    const std::vector<std::string>& of) const {
  std::unordered_set<std::string> typed;
  for (const std::string& line : of) {
    for (std::size_t length = 1; length <= line.size(); ++length) {
      typed.insert(line.substr(0, length));
    }
  }
  return ShownFor(typed);
}

std::optional<std::string> FreeDictLists::LineOf(std::string_view text) const {
  const auto found = std::find(english.begin(), english.end(), text);
  if (found == english.end()) return std::nullopt;
  return turkish[found - english.begin()];
}

FreeDictLists ImportFreeDictLists(ImportRequest request) {
  request.index_path = kFreeDictIndex;
  request.output_folder = "out";
  request.replace = true;
  ImportDictionary(request);
  return {testing::ListLines(testing::ReadFile("out/share/english")),
          testing::ListLines(testing::ReadFile("out/share/turkish"))};
}

}  // namespace vorbix::test
