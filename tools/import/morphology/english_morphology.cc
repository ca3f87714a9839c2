#include "tools/import/morphology/english_morphology.h"

#include <algorithm>
#include <filesystem>
#include <limits>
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

// What an ending replaces of a word: the e, y, f, fe, ie or an of "hope" of
// "hoping", "city" of "cities", "knife" of "knives", "die" of "dying",
// "gentleman" of "gentlemen".
constexpr std::string_view kReplacedEndings[] = {"", "e", "y", "f", "fe", "ie", "an"};

// Whether `base` makes `form` by turning its -f or -fe into -ves
// ("knives").
bool IsVesPlural(std::string_view base, std::string_view form) {
  return form.ends_with("ves") && (base.ends_with('f') || base.ends_with("fe"));
}

// The hyphenated lemmas whose letters without the hyphens are a lemma that
// shares none of their synsets (EnglishMorphology::
// IsJoinedSpellingAnotherWord()), of the lemmas of each class.
std::unordered_set<std::string> JoinedOtherWords(
    const std::array<std::vector<WordnetLemma>, 4>& lemmas) {
  // The synsets of the hyphenated lemmas and of their joined spellings, as
  // class and offset: few of all.
  std::unordered_map<std::string, std::vector<std::uint64_t>> synsets_of;
  for (const std::vector<WordnetLemma>& of_class : lemmas) {
    for (const WordnetLemma& lemma : of_class) {
      if (lemma.text.find('-') == std::string::npos) continue;
      std::string joined = lemma.text;
      joined.erase(std::remove(joined.begin(), joined.end(), '-'), joined.end());
      synsets_of.try_emplace(lemma.text);
      synsets_of.try_emplace(std::move(joined));
    }
  }
  std::unordered_set<std::string> joined_lemmas;
  for (std::uint64_t i = 0; i < lemmas.size(); ++i) {
    for (const WordnetLemma& lemma : lemmas[i]) {
      const auto found = synsets_of.find(lemma.text);
      if (found == synsets_of.end()) continue;
      if (lemma.text.find('-') == std::string::npos) joined_lemmas.insert(lemma.text);
      for (const std::uint32_t offset : lemma.synsets) found->second.push_back(i << 32 | offset);
    }
  }
  std::unordered_set<std::string> other_words;
  for (const auto& [lemma, synsets] : synsets_of) {
    if (lemma.find('-') == std::string::npos) continue;
    std::string joined = lemma;
    joined.erase(std::remove(joined.begin(), joined.end(), '-'), joined.end());
    if (!joined_lemmas.contains(joined)) continue;
    const std::vector<std::uint64_t>& others = synsets_of.at(joined);
    const bool shared = std::any_of(synsets.begin(), synsets.end(), [&](std::uint64_t synset) {
      return std::find(others.begin(), others.end(), synset) != others.end();
    });
    if (!shared) other_words.insert(lemma);
  }
  return other_words;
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
  // Older copies of the forms' data lack the tag counts: without them a
  // word's forms and entries keep the dictionary's order.
  const std::string counts = InFolder(sources.wordnet_folder, std::string(kTagCountFile));
  std::error_code no_counts;
  if (fs::exists(Utf8Path(counts), no_counts)) {
    texts.sense_counts = {counts, ReadMorphologyFile(counts)};
  }
  for (const std::string& list : sources.spelling_lists) {
    texts.spelling_lists.push_back({list, ReadMorphologyFile(list)});
  }
  return texts;
}

EnglishMorphology EnglishMorphology::Parse(const MorphologyTexts& texts) {
  EnglishMorphology morphology;
  std::array<std::vector<WordnetLemma>, 4> lemmas;
  for (std::size_t i = 0; i < 4; ++i) {
    lemmas[i] = ParseWordnetIndex(texts.indexes[i].bytes, kPartOfSpeech[i], texts.indexes[i].name);
  }
  morphology.joined_other_words_ = JoinedOtherWords(lemmas);
  for (std::size_t i = 0; i < 4; ++i) {
    morphology.lemmas_[i].reserve(lemmas[i].size());
    for (WordnetLemma& lemma : lemmas[i]) {
      if (lemma.tagged_senses > 0) morphology.tagged_lemmas_.insert(lemma.text);
      morphology.lemmas_[i].insert(std::move(lemma.text));
    }
    for (IrregularForm& form :
         ParseExceptionList(texts.exceptions[i].bytes, texts.exceptions[i].name)) {
      // Hyphenated words' own ("runners-up") too.
      if (!IsPlainWord(form.form) && !IsHyphenatedWord(form.form)) continue;
      for (std::string& base : form.bases) {
        if (base == form.form || (!IsPlainWord(base) && !IsHyphenatedWord(base))) continue;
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
  // Texts made without a file of counts (the tests' small ones) have none.
  if (!texts.sense_counts.name.empty()) {
    morphology.uses_ = WordClassUse::Parse(texts.sense_counts.bytes, texts.sense_counts.name);
  }
  std::array<WordnetData, 4> files;
  for (std::size_t i = 0; i < 4; ++i) {
    files[i] = ParseWordnetData(texts.data[i].bytes, kPartOfSpeech[i], texts.data[i].name);
  }
  morphology.derivations_ = Derivations::FromData(files, texts.data);
  morphology.living_things_ = LivingThings::FromData(files);
  morphology.glossed_beginnings_ = GlossedBeginnings(files);
  return morphology;
}

bool EnglishMorphology::IsEnglishWord(std::string_view word) const {
  const std::string key(word);
  return spellings_.contains(key) || IsEnglishLemma(word);
}

bool EnglishMorphology::IsEnglishLemma(std::string_view word) const {
  const std::string key(word);
  return std::any_of(lemmas_.begin(), lemmas_.end(),
                     [&key](const auto& lemmas) { return lemmas.contains(key); });
}

bool EnglishMorphology::IsJoinedSpellingAnotherWord(std::string_view hyphenated) const {
  if (joined_other_words_.contains(std::string(hyphenated))) return true;
  // A form of such a word ("re-created", which WordNet lists as an
  // adjective, of "re-create"), whose letters without hyphens are a form of
  // the other ("recreated").
  return IsFormOfOneOf(
      hyphenated, [this](const std::string& base) { return joined_other_words_.contains(base); });
}

bool EnglishMorphology::IsMisleadingName(std::string_view word, std::string_view last_part) const {
  return living_things_.IsName(word) && !living_things_.IsKindOf(word, last_part);
}

bool EnglishMorphology::GlossNamesBeginning(std::string_view word,
                                            std::string_view beginning) const {
  return glossed_beginnings_.contains(GlossedBeginningKey(word, beginning));
}

bool EnglishMorphology::IsListedSpelling(std::string_view word) const {
  return spellings_.contains(std::string(word));
}

bool EnglishMorphology::IsTaggedLemma(std::string_view word) const {
  return tagged_lemmas_.contains(std::string(word));
}

bool EnglishMorphology::EndsInVesNoun(std::string_view noun) const {
  for (std::size_t at = 0; at + 1 < noun.size(); ++at) {
    const std::string_view tail = noun.substr(at);
    const auto found = irregular_forms_of_[0].find(std::string(tail));
    if (found == irregular_forms_of_[0].end()) continue;
    if (std::any_of(found->second.begin(), found->second.end(),
                    [tail](const std::string& form) { return IsVesPlural(tail, form); })) {
      return true;
    }
  }
  return false;
}

std::uint32_t EnglishMorphology::UseOf(std::string_view word) const {
  const ClassUses uses = uses_.Of(word);
  return uses.verb > std::numeric_limits<std::uint32_t>::max() - uses.other
             ? std::numeric_limits<std::uint32_t>::max()
             : uses.verb + uses.other;
}

bool EnglishMorphology::IsFormOfAnotherWord(std::string_view word) const {
  if (irregular_forms_.contains(std::string(word))) return true;
  return IsFormOfOneOf(word, [this](const std::string& base) { return IsEnglishLemma(base); });
}

template <typename Wanted>
bool EnglishMorphology::IsFormOfOneOf(std::string_view word, Wanted wanted) const {
  // The words whose forms could be `word`, as IsAnotherWord() finds them.
  for (std::size_t drop = 1; drop <= 4 && drop < word.size(); ++drop) {
    for (const std::string_view end : kReplacedEndings) {
      std::string base(word.substr(0, word.size() - drop));
      base.append(end);
      if (base == word || !wanted(base)) continue;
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
  // and with what an ending replaces (kReplacedEndings).
  for (std::size_t drop = 1; drop <= 4 && drop < form.size(); ++drop) {
    const std::string_view stem = std::string_view(form).substr(0, form.size() - drop);
    for (const std::string_view end : kReplacedEndings) {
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

namespace {

// Adds `text` to `forms` once, irregular where any of its ways is.
void AddForm(std::vector<WordForm>& forms, std::string_view base, const std::string& text,
             bool irregular) {
  if (text == base) return;
  const auto same = std::find_if(forms.begin(), forms.end(),
                                 [&text](const WordForm& form) { return form.text == text; });
  if (same == forms.end()) {
    forms.push_back({text, irregular});
  } else {
    same->irregular = same->irregular || irregular;
  }
}

}  // namespace

std::vector<WordForm> EnglishMorphology::FormsOf(std::string_view base) const {
  if (IsHyphenatedWord(base)) return FormsOfHyphenatedWord(base);
  return FormsOfPlainWord(base);
}

std::vector<WordForm> EnglishMorphology::FormsOfHyphenatedWord(std::string_view base) const {
  std::vector<WordForm> forms;
  const std::string key(base);
  const std::size_t last = base.rfind('-') + 1;
  const std::string head(base.substr(0, last));
  const std::string_view tail = base.substr(last);
  for (ClassIndex i = 0; i < 3; ++i) {
    // The whole word's own irregular forms stand for those of its last
    // part ("runners-up", not "runner-ups").
    if (const auto found = irregular_forms_of_[i].find(key);
        found != irregular_forms_of_[i].end()) {
      for (const std::string& form : found->second) AddForm(forms, base, form, true);
      continue;
    }
    if (!lemmas_[i].contains(key)) continue;
    bool plural = false;
    if (const auto found = irregular_forms_of_[i].find(std::string(tail));
        found != irregular_forms_of_[i].end()) {
      for (const std::string& form : found->second) {
        AddForm(forms, base, head + form, true);
        plural = plural || i == 0;
      }
    }
    for (const std::string& form : RegularFormCandidates(tail, kClasses[i])) {
      if (!spellings_.contains(form)) continue;
      const std::string tail_key(tail);
      if (HasIrregularLike(tail_key, form, i) && IsAnotherWord(tail, form, i)) continue;
      if (i == 0 && IsVesPlural(tail, form) && !EndsInVesNoun(tail)) continue;
      AddForm(forms, base, head + form, false);
      plural = plural || i == 0;
    }
    if (i == 0 && !plural) AddForm(forms, base, head + PlainPlural(tail), false);
  }
  return forms;
}

std::vector<WordForm> EnglishMorphology::FormsOfPlainWord(std::string_view base) const {
  std::vector<WordForm> forms;
  if (!IsPlainWord(base)) return forms;
  const std::string key(base);
  auto add = [&](const std::string& text, bool irregular) {
    AddForm(forms, base, text, irregular);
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
      if (kClasses[i] == WordClass::kNoun && IsVesPlural(base, form) && !EndsInVesNoun(base)) {
        continue;
      }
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
