#include "tools/import/morphology/english_morphology.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "tools/command_line/current_folder.h"
#include "tools/import/files/utf8_path.h"
#include "tools/import/morphology/morphology_files.h"
#include "tools/import/morphology/spelling_rules.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

constexpr WordClass kClasses[4] = {WordClass::kNoun, WordClass::kVerb, WordClass::kAdjective,
                                   WordClass::kAdverb};
constexpr std::string_view kClassSuffixes[4] = {"noun", "verb", "adj", "adv"};
constexpr char kPartOfSpeech[4] = {'n', 'v', 'a', 'r'};

// The kind of form a spelling is, as far as its ending tells: a verb's -ing
// form, an adjective's superlative, or any other (a plural, a verb's -s, past
// or participle, a comparative). An irregular form stands in for regular
// ones of its kind only: "dying" says nothing of "died".
int FormKind(std::string_view form, WordClass word_class) {
  if (word_class == WordClass::kVerb && form.ends_with("ing")) return 1;
  if (word_class == WordClass::kAdjective && form.ends_with("st")) return 2;
  return 0;
}

// The words of `list` that `other` lacks.
std::unordered_set<std::string> WordsOnlyOf(const std::vector<std::string>& list,
                                            const std::vector<std::string>& other) {
  const std::unordered_set<std::string_view> in_other(other.begin(), other.end());
  std::unordered_set<std::string> only;
  for (const std::string& word : list) {
    if (!in_other.contains(word)) only.insert(word);
  }
  return only;
}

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
    const std::string data =
        InFolder(sources.wordnet_folder, "data." + std::string(kClassSuffixes[i]));
    texts.data[i] = {data, ReadMorphologyFile(data)};
  }
  for (const std::string& list : sources.spelling_lists) {
    texts.spelling_lists.push_back({list, ReadMorphologyFile(list)});
  }
  return texts;
}

EnglishMorphology EnglishMorphology::Parse(const MorphologyTexts& texts) {
  EnglishMorphology morphology;
  for (std::size_t i = 0; i < 4; ++i) {
    for (WordnetLemma& lemma :
         ParseWordnetIndex(texts.indexes[i].bytes, kPartOfSpeech[i], texts.indexes[i].name)) {
      if (lemma.tagged_senses > 0) morphology.tagged_lemmas_.insert(lemma.text);
      morphology.lemmas_[i].insert(std::move(lemma.text));
    }
    for (IrregularForm& form :
         ParseExceptionList(texts.exceptions[i].bytes, texts.exceptions[i].name)) {
      if (!IsPlainWord(form.form)) continue;
      for (std::string& base : form.bases) {
        if (base == form.form || !IsPlainWord(base)) continue;
        morphology.irregular_forms_.insert(form.form);
        std::vector<std::string>& forms = morphology.irregular_forms_of_[i][base];
        if (std::find(forms.begin(), forms.end(), form.form) == forms.end()) {
          forms.push_back(form.form);
        }
      }
    }
  }
  std::vector<std::vector<std::string>> words_of_lists;
  for (const NamedText& list : texts.spelling_lists) {
    words_of_lists.push_back(ParseSpellingList(list.bytes, list.name));
    morphology.spellings_.insert(words_of_lists.back().begin(), words_of_lists.back().end());
  }
  if (words_of_lists.size() >= 2) {
    morphology.american_only_ = WordsOnlyOf(words_of_lists[0], words_of_lists[1]);
  }
  morphology.derivations_ = Derivations::Parse(texts.data);
  return morphology;
}

bool EnglishMorphology::IsEnglishWord(std::string_view word) const {
  const std::string key(word);
  if (spellings_.contains(key)) return true;
  return std::any_of(lemmas_.begin(), lemmas_.end(),
                     [&key](const auto& lemmas) { return lemmas.contains(key); });
}

bool EnglishMorphology::IsListedSpelling(std::string_view word) const {
  return spellings_.contains(std::string(word));
}

bool EnglishMorphology::IsTaggedLemma(std::string_view word) const {
  return tagged_lemmas_.contains(std::string(word));
}

bool EnglishMorphology::IsFormOfAnotherWord(std::string_view word) const {
  if (irregular_forms_.contains(std::string(word))) return true;
  // The words whose forms could be `word`, as IsAnotherWord() finds them.
  for (std::size_t drop = 1; drop <= 4 && drop < word.size(); ++drop) {
    for (const std::string_view end : {"", "e", "y", "f", "fe", "ie"}) {
      std::string base(word.substr(0, word.size() - drop));
      base.append(end);
      if (base == word || std::none_of(lemmas_.begin(), lemmas_.end(),
                                       [&base](const auto& of) { return of.contains(base); })) {
        continue;
      }
      const std::vector<WordForm> forms = FormsOf(base);
      if (std::any_of(forms.begin(), forms.end(),
                      [word](const WordForm& form) { return form.text == word; })) {
        return true;
      }
    }
  }
  return false;
}

bool EnglishMorphology::HasIrregularLike(const std::string& word, std::string_view form,
                                         ClassIndex word_class) const {
  const auto found = irregular_forms_of_[word_class].find(word);
  if (found == irregular_forms_of_[word_class].end()) return false;
  const int kind = FormKind(form, kClasses[word_class]);
  return std::any_of(found->second.begin(), found->second.end(), [&](const std::string& irregular) {
    return FormKind(irregular, kClasses[word_class]) == kind;
  });
}

bool EnglishMorphology::IsAnotherWord(std::string_view base, const std::string& form,
                                      ClassIndex word_class) const {
  const WordClass of = kClasses[word_class];
  // A verb's form is never a verb of its own ("seed"), where a plural may
  // be a noun of its own and still the plural ("taxis", "dominos", the
  // game).
  if (of == WordClass::kVerb && lemmas_[word_class].contains(form)) return true;
  // The words whose regular endings could give `form`: `form` without up
  // to four of its last letters ("bare" of "bared", "stop" of "stopping"),
  // and with the e, y, f, fe or ie that an ending replaces ("hope" of
  // "hoping", "city" of "cities", "knife" of "knives", "die" of "dying").
  for (std::size_t drop = 1; drop <= 4 && drop < form.size(); ++drop) {
    const std::string_view stem = std::string_view(form).substr(0, form.size() - drop);
    for (const std::string_view end : {"", "e", "y", "f", "fe", "ie"}) {
      std::string other(stem);
      other.append(end);
      if (other == base || !lemmas_[word_class].contains(other)) continue;
      if (HasIrregularLike(other, form, word_class)) continue;
      const std::vector<std::string> its = RegularFormCandidates(other, of);
      if (std::find(its.begin(), its.end(), form) != its.end()) return true;
    }
  }
  return false;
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
  for (const auto& irregular_forms_of : irregular_forms_of_) {
    if (const auto found = irregular_forms_of.find(key); found != irregular_forms_of.end()) {
      for (const std::string& form : found->second) add(form, true);
    }
  }
  for (ClassIndex i = 0; i < 4; ++i) {
    if (!lemmas_[i].contains(key)) continue;
    for (const std::string& form : RegularFormCandidates(base, kClasses[i])) {
      if (!spellings_.contains(form)) continue;
      if (HasIrregularLike(key, form, i) && IsAnotherWord(base, form, i)) continue;
      add(form, false);
    }
    if (kClasses[i] == WordClass::kAdjective) {
      for (const std::string& form : AdverbCandidates(base)) {
        if (lemmas_[3].contains(form)) add(form, false);
      }
    }
  }
  return forms;
}

std::vector<SpellingPair> EnglishMorphology::BritishSpellings() const {
  std::vector<SpellingPair> pairs;
  for (const std::string& american : american_only_) {
    for (std::string& british : BritishSpellingCandidates(american)) {
      // A word of either list that is no American word only is a British
      // one.
      if (spellings_.contains(british) && !american_only_.contains(british)) {
        pairs.push_back({std::move(british), american});
      }
    }
  }
  std::sort(pairs.begin(), pairs.end(), [](const SpellingPair& a, const SpellingPair& b) {
    return std::tie(a.british, a.american) < std::tie(b.british, b.american);
  });
  return pairs;
}

std::vector<std::string> EnglishMorphology::HyphenatedLemmas() const {
  std::vector<std::string> words;
  for (const auto& lemmas : lemmas_) {
    for (const std::string& lemma : lemmas) {
      if (lemma.find('-') == std::string::npos) continue;
      bool plain = true;
      for (std::size_t at = 0; plain && at <= lemma.size();) {
        const std::size_t end = std::min(lemma.find('-', at), lemma.size());
        plain = IsPlainWord(std::string_view(lemma).substr(at, end - at));
        at = end + 1;
      }
      if (plain) words.push_back(lemma);
    }
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

}  // namespace vorbix
