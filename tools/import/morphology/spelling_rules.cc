#include "tools/import/morphology/spelling_rules.h"

#include <algorithm>

namespace vorbix {
namespace {

struct SpellingRule {
  std::string_view american;
  std::string_view british;
};

// Each as the two spellings differ inside a word, so that a rule holds for
// the word's forms too: "-ize" gives "-ise", "-izing" "-ising".
constexpr SpellingRule kRules[] = {
    {"or", "our"},  {"er", "re"},      {"ered", "red"},     {"ering", "ring"}, {"ize", "ise"},
    {"izi", "isi"}, {"iza", "isa"},    {"yze", "yse"},      {"yzi", "ysi"},    {"ense", "ence"},
    {"og", "ogue"}, {"oged", "ogued"}, {"oging", "oguing"}, {"l", "ll"},       {"ll", "l"},
};

}  // namespace

std::vector<std::string> BritishSpellingCandidates(std::string_view american) {
  std::vector<std::string> out;
  for (const SpellingRule& rule : kRules) {
    for (std::size_t at = american.find(rule.american); at != std::string_view::npos;
         at = american.find(rule.american, at + 1)) {
      std::string british(american.substr(0, at));
      british.append(rule.british).append(american.substr(at + rule.american.size()));
      // "ll" read as two single l's would make "lll".
      if (british == american || british.find("lll") != std::string::npos) continue;
      if (std::find(out.begin(), out.end(), british) == out.end())
        out.push_back(std::move(british));
    }
  }
  return out;
}

}  // namespace vorbix
