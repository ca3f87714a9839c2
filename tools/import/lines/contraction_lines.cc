/*
 * Builds a fixed table of English contractions by rule and plans lines for them from the words
 * they stand for. The table is made once and shared by the lookup, the check of the list's
 * language and the planning. Planning runs that check first and adds nothing when it fails;
 * otherwise a contraction either extends the line it already has or becomes a new one.
 */
#include "tools/import/lines/contraction_lines.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "tools/import/lines/text_index.h"

namespace vorbix {
namespace {

// One rule: each base takes the suffix, and the words are the readings the suffix can have after
// any of those bases.
struct Ending {
  std::string_view suffix;
  std::vector<std::string_view> words;
  std::vector<std::string_view> bases;
};

std::vector<Contraction> MakeContractions() {
  const std::vector<std::string_view> wh_and_pronouns = {
      "he", "she", "it", "that", "there", "here", "what", "who", "where", "when", "why", "how"};
  const std::vector<Ending> endings = {
      {"n't",
       {"not"},
       {"is", "are", "was", "were", "do", "does", "did", "has", "have", "had", "could", "would",
        "should", "might", "must", "need", "dare"}},
      {"'m", {"am"}, {"i"}},
      {"'re", {"are"}, {"you", "we", "they", "who", "what"}},
      {"'s", {"is", "has"}, wh_and_pronouns},
      {"'ve",
       {"have"},
       {"i", "you", "we", "they", "who", "could", "would", "should", "might", "must"}},
      {"'ll",
       {"will"},
       {"i", "you", "he", "she", "it", "we", "they", "that", "there", "who", "what"}},
      {"'d",
       {"would", "had"},
       {"i", "you", "he", "she", "it", "we", "they", "that", "there", "who", "what"}},
  };
  std::vector<Contraction> contractions;
  for (const Ending& ending : endings) {
    for (const std::string_view base : ending.bases) {
      // The base comes first, then the ending's words: "it" with 's gives the words it, is, has
      // and the meaning "it is, it has".
      Contraction contraction{std::string(base) + std::string(ending.suffix), {base}, {}};
      contraction.words.insert(contraction.words.end(), ending.words.begin(), ending.words.end());
      // Only the meaning gets the capital; the word stays "i", the text looked up among the lines.
      const std::string written = base == "i" ? "I" : std::string(base);
      for (const std::string_view word : ending.words) {
        if (!contraction.meaning.empty()) contraction.meaning += ", ";
        contraction.meaning += written + " " + std::string(word);
      }
      contractions.push_back(std::move(contraction));
    }
  }
  // Joining base and suffix would misspell most of these ("willn't", "cann't"), and the others
  // stand for words that no rule above pairs, so they are written out whole.
  contractions.push_back({"won't", {"will", "not"}, "will not"});
  contractions.push_back({"can't", {"can", "not"}, "cannot"});
  contractions.push_back({"shan't", {"shall", "not"}, "shall not"});
  contractions.push_back({"ain't", {"am", "is", "are", "not"}, "am not, is not, are not"});
  contractions.push_back({"let's", {"let", "us"}, "let us"});
  return contractions;
}

}  // namespace

// Built on the first call and kept until the program ends, so the span, and the pointers
// FindContraction() returns, stay valid.
std::span<const Contraction> EnglishContractions() {
  static const std::vector<Contraction> contractions = MakeContractions();
  return contractions;
}

const Contraction* FindContraction(std::string_view text) {
  for (const Contraction& contraction : EnglishContractions()) {
    if (contraction.text == text) return &contraction;
  }
  return nullptr;
}

// Erasing a word as it is found counts it once however many lines repeat it, and leaves the
// missing ones in the set. At most one may be missing for every nine held: 54 held and 6 missing
// pass, 53 and 7 do not. The match is exact, capitals included.
bool HoldsContractionWords(const std::vector<PlannedLine>& lines) {
  std::unordered_set<std::string_view> words;
  for (const Contraction& contraction : EnglishContractions()) {
    words.insert(contraction.words.begin(), contraction.words.end());
  }
  std::size_t held = 0;
  for (const PlannedLine& line : lines) held += words.erase(line.english);
  return held > 0 && words.size() * 9 <= held;
}

LineAdditions PlanContractionLines(const std::vector<PlannedLine>& lines, const LineSources&,
                                   LineCounts& counts) {
  LineAdditions additions(LineOrigin::kContraction);
  counts.contractions_planned = HoldsContractionWords(lines);
  if (!counts.contractions_planned) return additions;
  const TextIndex line_of(lines);
  for (const Contraction& contraction : EnglishContractions()) {
    std::vector<ShownLine> shown;
    for (const std::string_view word : contraction.words) {
      const std::optional<std::size_t> line = line_of.Find(word);
      if (!line) break;
      shown.push_back({*line, ShownAs::kWordSense});
    }
    // The loop above stopped at a word without a line; a partial set of senses is not shown.
    if (shown.size() < contraction.words.size()) continue;
    // The dictionary's own entry ("(kıs.) will not.") says what it stands
    // for; its words' senses follow it.
    if (const std::optional<std::size_t> own = line_of.Find(contraction.text)) {
      additions.extended.push_back({*own, {}, std::move(shown)});
      continue;
    }
    additions.added.push_back({std::string(contraction.text),
                               {},
                               std::move(shown),
                               line_of.AfterItsBeginnings(contraction.text)});
  }
  // Counts new lines only, not the dictionary's own lines that were extended.
  counts.contractions_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
