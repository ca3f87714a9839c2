#include "tools/import/morphology/english_morphology.h"

#include <algorithm>
#include <filesystem>

#include "tools/current_folder.h"
#include "tools/import/morphology/morphology_files.h"
#include "tools/import/utf8_path.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

constexpr WordClass kClasses[4] = {WordClass::kNoun, WordClass::kVerb, WordClass::kAdjective,
                                   WordClass::kAdverb};
constexpr std::string_view kClassSuffixes[4] = {"noun", "verb", "adj", "adv"};
constexpr char kPartOfSpeech[4] = {'n', 'v', 'a', 'r'};

std::string InFolder(const std::string& folder, std::string_view file) {
  return PathText(Utf8Path(folder) / Utf8Path(std::string(file)));
}

}  // namespace

MorphologySources MorphologySourcesIn(const std::string& folder) {
  return {InFolder(folder, "wordnet"),
          {InFolder(folder, "american-english"), InFolder(folder, "british-english")}};
}

MorphologySources DefaultMorphologySources() {
#ifdef _WIN32
  const std::string program_folder = RunningProgramFolder();
  return MorphologySourcesIn(
      InFolder(program_folder.empty() ? "." : program_folder, "english-forms"));
#else
  return {"/usr/share/wordnet",
          {"/usr/share/dict/american-english", "/usr/share/dict/british-english"}};
#endif
}

MorphologyTexts ReadMorphologyTexts(const MorphologySources& sources) {
  MorphologyTexts texts;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string index =
        InFolder(sources.wordnet_folder, "index." + std::string(kClassSuffixes[i]));
    texts.indexes[i] = {index, ReadMorphologyFile(index)};
    const std::string exceptions =
        InFolder(sources.wordnet_folder, std::string(kClassSuffixes[i]) + ".exc");
    texts.exceptions[i] = {exceptions, ReadMorphologyFile(exceptions)};
  }
  for (const std::string& list : sources.spelling_lists) {
    texts.spelling_lists.push_back({list, ReadMorphologyFile(list)});
  }
  return texts;
}

EnglishMorphology EnglishMorphology::Parse(const MorphologyTexts& texts) {
  EnglishMorphology morphology;
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::string& lemma :
         ParseWordnetIndex(texts.indexes[i].bytes, kPartOfSpeech[i], texts.indexes[i].name)) {
      morphology.lemmas_[i].insert(std::move(lemma));
    }
    for (IrregularForm& form :
         ParseExceptionList(texts.exceptions[i].bytes, texts.exceptions[i].name)) {
      if (!IsPlainWord(form.form)) continue;
      for (std::string& base : form.bases) {
        if (base == form.form || !IsPlainWord(base)) continue;
        std::vector<std::string>& forms = morphology.irregular_forms_of_[base];
        if (std::find(forms.begin(), forms.end(), form.form) == forms.end()) {
          forms.push_back(form.form);
        }
      }
    }
  }
  for (const NamedText& list : texts.spelling_lists) {
    for (std::string& word : ParseSpellingList(list.bytes, list.name)) {
      morphology.spellings_.insert(std::move(word));
    }
  }
  return morphology;
}

bool EnglishMorphology::IsEnglishWord(std::string_view word) const {
  const std::string key(word);
  if (spellings_.contains(key)) return true;
  return std::any_of(lemmas_.begin(), lemmas_.end(),
                     [&key](const auto& lemmas) { return lemmas.contains(key); });
}

std::vector<WordForm> EnglishMorphology::FormsOf(std::string_view base) const {
  std::vector<WordForm> forms;
  if (!IsPlainWord(base)) return forms;
  const std::string key(base);
  auto add = [&](const std::string& text, bool irregular) {
    if (text == key) return;
    const auto same = std::find_if(forms.begin(), forms.end(),
                                   [&text](const WordForm& form) { return form.text == text; });
    if (same == forms.end()) {
      forms.push_back({text, irregular});
    } else {
      same->irregular = same->irregular || irregular;
    }
  };
  if (const auto found = irregular_forms_of_.find(key); found != irregular_forms_of_.end()) {
    for (const std::string& form : found->second) add(form, true);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    if (!lemmas_[i].contains(key)) continue;
    for (const std::string& form : RegularFormCandidates(base, kClasses[i])) {
      if (spellings_.contains(form)) add(form, false);
    }
    if (kClasses[i] == WordClass::kAdjective) {
      for (const std::string& form : AdverbCandidates(base)) {
        if (lemmas_[3].contains(form)) add(form, false);
      }
    }
  }
  return forms;
}

}  // namespace vorbix
