#include "tools/import/lines/compound_lines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "tools/import/lines/part_sense.h"
#include "tools/import/lines/text_index.h"
#include "tools/import/morphology/english_morphology.h"
#include "tools/import/morphology/inflection_rules.h"

namespace vorbix {
namespace {

// The shortest part: "rep" of "replace" is short already, and two letters
// split anything ("ot" + "hers").
constexpr std::size_t kShortestPart = 3;

// Cut from "ments", so that the program holds no word "ment" of its own,
// which lintian takes for a misspelling of "meant".
constexpr std::string_view kMent("ments", 4);

// Endings that make a word of another: a word that ends in one after an
// English word is that word's derivation, however its letters split ("pink"
// + "ness", "event" + "fully", "suit" + "ability").
constexpr std::string_view kSuffixes[] = {
    "ability", "able",    "ably",  "age",   "al",    "ally", "an",     "ance",  "ant",
    "ary",     "ate",     "ation", "dom",   "ed",    "ee",   "eer",    "en",    "ence",
    "ent",     "er",      "ery",   "ess",   "est",   "ette", "ful",    "fully", "hood",
    "ian",     "ibility", "ible",  "ibly",  "ic",    "ical", "ice",    "ics",   "ie",
    "ier",     "ies",     "ing",   "ingly", "ion",   "ise",  "ish",    "ism",   "ist",
    "ite",     "ity",     "ive",   "ively", "ize",   "less", "lessly", "let",   "like",
    "ling",    "ly",      kMent,   "ness",  "ology", "or",   "ous",    "ously", "ry",
    "ship",    "some",    "ton",   "ty",    "ure",   "ward", "wards",  "ways",  "y"};

// Beginnings that make a word of another: a word that is one and an English
// word is that word's derivation ("re" + "draw", not "red" + "raw"; "fore" +
// "stall", not "forest" + "all"), unless the split is that one itself
// ("over" + "full").
constexpr std::string_view kPrefixes[] = {
    "anti",  "auto",  "be",   "co",    "counter", "de",    "dis", "em",  "en",
    "ex",    "fore",  "il",   "im",    "in",      "inter", "ir",  "mid", "mis",
    "multi", "non",   "out",  "over",  "post",    "pre",   "pro", "re",  "semi",
    "sub",   "super", "tele", "trans", "un",      "under", "up"};

// British endings and their American ones: a British spelling is its
// American spelling's word, not a split ("hum" + "our" of "humour").
constexpr std::pair<std::string_view, std::string_view> kBritishEndings[] = {
    {"our", "or"},  {"ise", "ize"}, {"ised", "ized"}, {"ising", "izing"},
    {"yse", "yze"}, {"re", "er"},   {"ore", "or"}};

// Beginnings of Latin words rather than words of their own in a compound
// ("configure", "internet", "prolog").
constexpr std::string_view kNoFirstParts[] = {"con", "inter", "pro"};

// Whether an ending left `stem` of `word` after an English word, other than
// `word`: "dark" of "darkness", "hope" of "hopeful", "zoology" of
// "zoological", "fungus" of "fungal", "happy" of "happiness", "run" of "runner".
bool IsEnglishStem(std::string_view word, std::string_view stem,
                   const EnglishMorphology& morphology) {
  if (stem.size() < kShortestPart) return false;
  auto other = [&](const std::string& candidate) {
    return candidate != word && morphology.IsEnglishWord(candidate);
  };
  const std::string base(stem);
  if (other(base) || other(base + "e") || other(base + "y") || other(base + "us")) return true;
  if (base.back() == 'i' && other(base.substr(0, base.size() - 1) + "y")) return true;
  return base.size() > kShortestPart && base.back() == base[base.size() - 2] &&
         other(base.substr(0, base.size() - 1));
}

bool IsDerivedBySuffix(std::string_view word, const EnglishMorphology& morphology) {
  return std::any_of(std::begin(kSuffixes), std::end(kSuffixes), [&](std::string_view suffix) {
    return word.size() > suffix.size() && word.ends_with(suffix) &&
           IsEnglishStem(word, word.substr(0, word.size() - suffix.size()), morphology);
  });
}

bool IsDerivedByPrefix(std::string_view word, std::size_t split,
                       const EnglishMorphology& morphology) {
  return std::any_of(std::begin(kPrefixes), std::end(kPrefixes), [&](std::string_view prefix) {
    return prefix.size() != split && word.starts_with(prefix) &&
           word.size() >= prefix.size() + kShortestPart &&
           morphology.IsEnglishWord(word.substr(prefix.size()));
  });
}

bool IsBritishSpelling(std::string_view word, const EnglishMorphology& morphology) {
  return std::any_of(std::begin(kBritishEndings), std::end(kBritishEndings), [&](const auto& end) {
    if (!word.ends_with(end.first)) return false;
    std::string american(word.substr(0, word.size() - end.first.size()));
    american.append(end.second);
    return morphology.IsEnglishWord(american);
  });
}

// Whether `word` ends like the plural of an English word: "keywords" of
// "keyword", "boxes" of "box", "stories" of "story".
bool IsPlural(std::string_view word, const EnglishMorphology& morphology) {
  if (!word.ends_with('s')) return false;
  const std::string stem(word.substr(0, word.size() - 1));
  if (morphology.IsEnglishWord(stem)) return true;
  if (stem.ends_with('e') && morphology.IsEnglishWord(stem.substr(0, stem.size() - 1))) return true;
  return stem.ends_with("ie") && morphology.IsEnglishWord(stem.substr(0, stem.size() - 2) + "y");
}

// The line of a part: a word of its own, with a line that shows no other
// word's entry as its relative's.
std::optional<std::size_t> PartLine(std::string_view part, const std::vector<PlannedLine>& lines,
                                    const TextIndex& line_of, const EnglishMorphology& morphology) {
  const std::optional<std::size_t> line = line_of.Find(part);
  if (!line || lines[*line].origin == LineOrigin::kDerivation) return std::nullopt;
  if (!morphology.IsTaggedLemma(part)) return std::nullopt;
  return line;
}

// Where a compound splits, and the lines of its parts.
struct CompoundSplit {
  std::size_t at = 0;
  std::size_t first = 0;
  std::size_t second = 0;
};

// How `word` splits as a compound of two lines, if it is one: a word of the
// spelling lists that no line holds, that splits one way only into two
// parts (PartLine()), and that is no form of another word, no derivation by
// an ending or beginning, and no British spelling.
std::optional<CompoundSplit> SplitCompound(std::string_view word,
                                           const std::vector<PlannedLine>& lines,
                                           const TextIndex& line_of, const LineSources& sources,
                                           PartSenses& part_senses) {
  const EnglishMorphology& morphology = *sources.morphology;
  if (!IsPlainWord(word) || line_of.Find(word) || !morphology.IsListedSpelling(word)) {
    return std::nullopt;
  }
  std::optional<CompoundSplit> only;
  for (std::size_t at = kShortestPart; at + kShortestPart <= word.size(); ++at) {
    const std::string_view beginning = word.substr(0, at);
    if (std::find(std::begin(kNoFirstParts), std::end(kNoFirstParts), beginning) !=
        std::end(kNoFirstParts)) {
      continue;
    }
    const std::optional<std::size_t> first = PartLine(beginning, lines, line_of, morphology);
    if (!first) continue;
    const std::optional<std::size_t> second = PartLine(word.substr(at), lines, line_of, morphology);
    if (!second) continue;
    // Two ways to split it ("wee" + "knight", "week" + "night"): neither
    // is sure.
    if (only) return std::nullopt;
    only = CompoundSplit{at, *first, *second};
  }
  // A plural in -men is its -man's ("gunmen"), though WordNet lists none of
  // them.
  const bool plural_of_man =
      word.ends_with("men") &&
      morphology.IsEnglishWord(std::string(word.substr(0, word.size() - 2)) + "an");
  // Nor is a plural a compound of its own where its singular is a word
  // ("keywords"): that is the singular's form.
  const bool plural = IsPlural(word, morphology);
  if (!only || plural_of_man || plural || morphology.IsFormOfAnotherWord(word) ||
      IsDerivedBySuffix(word, morphology) || IsDerivedByPrefix(word, only->at, morphology) ||
      IsBritishSpelling(word, morphology)) {
    return std::nullopt;
  }
  // Nor does the name of an animal or a plant whose last part is no kind of
  // it ("butter" + "fly"), nor a part that is only an abbreviation or an
  // archaic form.
  if (morphology.IsMisleadingName(word, word.substr(only->at))) return std::nullopt;
  if (!part_senses.Gives(only->first) || !part_senses.Gives(only->second)) {
    return std::nullopt;
  }
  return only;
}

}  // namespace

LineAdditions PlanCompoundLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                LineCounts& counts) {
  LineAdditions additions(LineOrigin::kCompound);
  const EnglishMorphology& morphology = *sources.morphology;
  // In the order of their texts, so that the plan is the same wherever the
  // set of spellings lists them otherwise.
  std::vector<std::string_view> words(morphology.ListedSpellings().begin(),
                                      morphology.ListedSpellings().end());
  std::sort(words.begin(), words.end());
  const TextIndex line_of(lines);
  PartSenses part_senses(lines, sources.data);
  for (const std::string_view word : words) {
    const std::optional<CompoundSplit> split =
        SplitCompound(word, lines, line_of, sources, part_senses);
    if (!split) continue;
    additions.added.push_back(
        {std::string(word),
         {},
         {{split->first, morphology.GlossNamesBeginning(word, word.substr(0, split->at))
                             ? ShownAs::kWordPartLine
                             : ShownAs::kPartLine},
          {split->second, ShownAs::kPartLine}},
         line_of.AfterItsBeginnings(word)});
  }
  counts.compounds_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
