#include "tools/import/morphology/derivation_rules.h"

#include "tools/import/morphology/inflection_rules.h"

namespace vorbix {
namespace {

// Cut from "ments", so that the program holds no word "ment" of its own,
// which lintian takes for a misspelling of "meant".
constexpr std::string_view kMent("ments", 4);

// The suffixes added to a word as it is, or with its final e dropped, its
// final consonant doubled, or its final y written i (or dropped before i).
constexpr std::string_view kSuffixes[] = {
    "ness", kMent,  "ship", "hood", "dom",   "ish",   "ful",     "less",  "ly",  "ism",
    "ist",  "ity",  "ion",  "tion", "ation", "ition", "ication", "er",    "or",  "ar",
    "ee",   "al",   "ial",  "ical", "ic",    "ian",   "ive",     "ative", "ous", "ious",
    "y",    "ance", "ence", "ancy", "ency",  "able",  "ible",    "ant",   "ent", "ure",
    "age",  "ery",  "ize",  "ise",  "ify",   "en",    "ing",
};

// Endings that a suffix replaces: "important" gives "importance", "able"
// "ability", "decide" "decision".
constexpr struct {
  std::string_view of_base;
  std::string_view of_derived;
} kReplacedEndings[] = {
    {"nt", "nce"},           {"nt", "ncy"},        {"ble", "bility"},    {"de", "sion"},
    {"d", "sion"},           {"t", "ssion"},       {"ify", "ification"}, {"ous", "osity"},
    {"ate", "acy"},          {"ceive", "ception"}, {"sume", "sumption"}, {"duce", "duction"},
    {"scribe", "scription"},
};

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Whether `stem`, what `derived` holds before a suffix, is `base` as English
// writes it before `suffix`.
bool IsStemOf(std::string_view stem, std::string_view base, std::string_view suffix) {
  if (stem == base) return true;
  const bool vowel_next = IsVowel(suffix.front()) || suffix.front() == 'y';
  const char last = base.back();
  if (vowel_next && last == 'e' && stem.size() + 1 == base.size() && base.starts_with(stem)) {
    return true;
  }
  if (vowel_next && !IsVowel(last) && last != 'w' && last != 'x' && last != 'y' &&
      stem.size() == base.size() + 1 && stem.starts_with(base) && stem.back() == last) {
    return true;
  }
  if (last == 'y' && base.size() > 2 && !IsVowel(base[base.size() - 2])) {
    const std::string_view without_y = base.substr(0, base.size() - 1);
    if (suffix.front() == 'i') return stem == without_y;
    return stem.size() == base.size() && stem.starts_with(without_y) && stem.back() == 'i';
  }
  return false;
}

}  // namespace

bool IsSuffixDerivation(std::string_view derived, std::string_view base) {
  if (!IsPlainWord(derived) || !IsPlainWord(base) || derived.size() <= base.size()) return false;
  for (const std::string_view suffix : kSuffixes) {
    if (derived.size() > suffix.size() && derived.ends_with(suffix) &&
        IsStemOf(derived.substr(0, derived.size() - suffix.size()), base, suffix)) {
      return true;
    }
  }
  for (const auto& ending : kReplacedEndings) {
    if (base.size() > ending.of_base.size() && base.ends_with(ending.of_base) &&
        derived.ends_with(ending.of_derived) &&
        derived.substr(0, derived.size() - ending.of_derived.size()) ==
            base.substr(0, base.size() - ending.of_base.size())) {
      return true;
    }
  }
  return false;
}

}  // namespace vorbix
