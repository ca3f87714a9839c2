#include "tools/import/lines/hyphen_lines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "tools/import/lines/part_sense.h"
#include "tools/import/lines/text_index.h"
#include "tools/import/morphology/english_morphology.h"

namespace vorbix {

LineAdditions PlanHyphenatedLines(const std::vector<PlannedLine>& lines, const LineSources& sources,
                                  LineCounts& counts) {
  LineAdditions additions(LineOrigin::kHyphenated);
  const TextIndex line_of(lines);
  PartSenses part_senses(lines, sources.data);
  for (const std::string& word : sources.morphology->HyphenatedLemmas()) {
    if (line_of.Find(word)) continue;
    LineAdditions::Added added{word, {}, {}, line_of.AfterItsBeginnings(word)};
    std::string joined = word;
    joined.erase(std::remove(joined.begin(), joined.end(), '-'), joined.end());
    const std::optional<std::size_t> same = line_of.Find(joined);
    // The dictionary writes it without its hyphens ("wellknown"), unless
    // that spelling is another word ("recreate", to amuse, beside
    // "re-create", to create again).
    if (same && !sources.morphology->IsJoinedSpellingAnotherWord(word)) {
      added.shown.push_back({*same, ShownAs::kSameLine});
    } else {
      // Two parts of two letters at least: a letter stands for itself
      // ("x-linked") and the lines of one letter are abbreviations; words of
      // three parts and more are mostly names and idioms
      // ("rain-in-the-face", "happy-go-lucky").
      const std::size_t hyphen = word.find('-');
      if (word.find('-', hyphen + 1) != std::string::npos) continue;
      const std::string_view first = std::string_view(word).substr(0, hyphen);
      const std::string_view second = std::string_view(word).substr(hyphen + 1);
      if (first.size() < 2 || second.size() < 2) continue;
      const std::optional<std::size_t> first_line = line_of.Find(first);
      const std::optional<std::size_t> second_line = line_of.Find(second);
      if (!first_line || !second_line) continue;
      // The parts of an animal's or a plant's name mislead unless the last
      // is a kind of it ("ash-key", a fruit; not "tree-frog"), and so does a
      // part that is only an abbreviation or an archaic form.
      if (sources.morphology->IsMisleadingName(word, second)) continue;
      if (!part_senses.Gives(*first_line) || !part_senses.Gives(*second_line)) {
        continue;
      }
      added.shown = {{*first_line, ShownAs::kPartLine}, {*second_line, ShownAs::kPartLine}};
    }
    additions.added.push_back(std::move(added));
  }
  counts.hyphenated_added = additions.added.size();
  return additions;
}

}  // namespace vorbix
