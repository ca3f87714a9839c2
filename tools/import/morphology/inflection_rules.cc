#include "tools/import/morphology/inflection_rules.h"

#include <algorithm>

namespace vorbix {
namespace {

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

std::string Stem(std::string_view word, std::size_t drop) {
  return std::string(word.substr(0, word.size() - drop));
}

// "cry", "try": a y after a consonant becomes i before an ending.
bool EndsInConsonantY(std::string_view word) {
  return word.size() >= 2 && word.back() == 'y' && !IsVowel(word[word.size() - 2]);
}

// "box", "bus", "church", "dish", "buzz": the endings that take -es.
bool EndsInSibilant(std::string_view word) {
  return word.ends_with('s') || word.ends_with('x') || word.ends_with('z') ||
         word.ends_with("ch") || word.ends_with("sh");
}

// "stop", "plan", "refer": one vowel before a final consonant, which the
// ending may double (w, x and y never are).
bool MayDoubleLast(std::string_view word) {
  if (word.size() < 2) return false;
  const char last = word.back();
  if (IsVowel(last) || last == 'w' || last == 'x' || last == 'y') return false;
  if (!IsVowel(word[word.size() - 2])) return false;
  return word.size() == 2 || !IsVowel(word[word.size() - 3]);
}

// The -s of a noun's plural or of a verb's third person.
void AddSForms(std::string_view base, std::vector<std::string>& out) {
  const std::string word(base);
  out.push_back(word + "s");
  if (EndsInSibilant(base) || base.ends_with('o')) out.push_back(word + "es");
  if (base.ends_with('s') || base.ends_with('z')) out.push_back(word + base.back() + "es");
  if (EndsInConsonantY(base)) out.push_back(Stem(base, 1) + "ies");
}

// An ending that begins with a vowel: -ed, -ing, -er, -est.
void AddVowelEnding(std::string_view base, std::string_view ending, std::vector<std::string>& out) {
  const std::string word(base);
  const std::string end(ending);
  if (base.ends_with('e')) {
    // "make": "making", "made" aside; "free": "freeing"; "dye": "dyeing".
    if (ending.starts_with('e')) {
      out.push_back(word + end.substr(1));
    } else {
      out.push_back(Stem(base, 1) + end);
      out.push_back(word + end);
    }
    if (base.ends_with("ie") && ending == "ing") out.push_back(Stem(base, 2) + "ying");
    return;
  }
  if (EndsInConsonantY(base) && ending != "ing") {
    out.push_back(Stem(base, 1) + "i" + end);
    return;
  }
  out.push_back(word + end);
  if (MayDoubleLast(base)) out.push_back(word + base.back() + end);
  // "panic": "panicked", "picnicking".
  if (base.ends_with('c') && ending != "er" && ending != "est") out.push_back(word + "k" + end);
}

}  // namespace

bool IsPlainWord(std::string_view word) {
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsHyphenatedWord(std::string_view word) {
  if (word.find('-') == std::string_view::npos) return false;
  for (std::size_t at = 0; at <= word.size();) {
    const std::size_t end = std::min(word.find('-', at), word.size());
    if (!IsPlainWord(word.substr(at, end - at))) return false;
    at = end + 1;
  }
  return true;
}

std::vector<std::string> RegularFormCandidates(std::string_view base, WordClass word_class) {
  std::vector<std::string> out;
  if (!IsPlainWord(base)) return out;
  switch (word_class) {
    case WordClass::kNoun:
      AddSForms(base, out);
      // "gentleman": "gentlemen".
      if (base.ends_with("man")) out.push_back(Stem(base, 2) + "en");
      // "knife": "knives"; "leaf": "leaves".
      if (base.ends_with("fe")) out.push_back(Stem(base, 2) + "ves");
      if (base.ends_with('f')) out.push_back(Stem(base, 1) + "ves");
      break;
    case WordClass::kVerb:
      AddSForms(base, out);
      AddVowelEnding(base, "ed", out);
      AddVowelEnding(base, "ing", out);
      break;
    case WordClass::kAdjective:
      AddVowelEnding(base, "er", out);
      AddVowelEnding(base, "est", out);
      break;
    case WordClass::kAdverb:
      break;
  }
  return out;
}

std::string PlainPlural(std::string_view noun) {
  if (EndsInSibilant(noun)) return std::string(noun) + "es";
  if (EndsInConsonantY(noun)) return Stem(noun, 1) + "ies";
  return std::string(noun) + "s";
}

std::vector<std::string> AdverbCandidates(std::string_view adjective) {
  std::vector<std::string> out;
  if (!IsPlainWord(adjective)) return out;
  const std::string word(adjective);
  out.push_back(word + "ly");
  if (adjective.size() > 2 && adjective.ends_with("le")) out.push_back(Stem(adjective, 1) + "y");
  if (EndsInConsonantY(adjective)) out.push_back(Stem(adjective, 1) + "ily");
  if (adjective.ends_with("ic")) out.push_back(word + "ally");
  if (adjective.ends_with("ll")) out.push_back(word + "y");
  if (adjective.ends_with("ue")) out.push_back(Stem(adjective, 1) + "ly");
  return out;
}

}  // namespace vorbix
