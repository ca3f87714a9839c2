#include "tools/import/lines/line_texts.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "tools/import/dictd/entry_kind.h"
#include "tools/import/dictd/entry_text.h"
#include "tools/import/dictd/printed_head.h"
#include "tools/import/lines/contraction_lines.h"
#include "tools/import/lines/entry_order.h"
#include "tools/import/lines/part_sense.h"

namespace vorbix {
namespace {

constexpr std::string_view kPartSeparator = " + ";
constexpr std::string_view kEllipsis = " \xE2\x80\xA6";

// The first sense of what a line shows, up to its second numbered sense or
// its next entry, with " …" where more follows: a contraction's words are
// read together ("do not: do: 1. etmek, yapmak … | not: 1. değil …"), and
// their whole entries would push the second word out of the window.
std::string FirstSense(std::string_view text) {
  const std::size_t end = std::min(text.find("; 2. "), text.find(kEntrySeparator));
  if (end == std::string_view::npos) return std::string(text);
  std::string first(text.substr(0, end));
  first += kEllipsis;
  return first;
}

// `text` cut at a blank to at most `size` bytes with " …", whole when it fits.
std::string CutAtBlank(std::string_view text, std::size_t size) {
  if (text.size() <= size) return std::string(text);
  if (size < kEllipsis.size()) return {};
  std::size_t end = text.rfind(' ', size - kEllipsis.size());
  if (end == std::string_view::npos || end == 0) return {};
  while (end > 0 && (text[end - 1] == ',' || text[end - 1] == ';')) --end;
  std::string cut(text.substr(0, end));
  cut += kEllipsis;
  return cut;
}

bool EqualsAsciiCaseAside(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Whether a first sense only sends the reader to another word ("(bak.) be").
bool OnlyPointsElsewhere(std::string_view sense) {
  if (sense.starts_with("1. ")) sense.remove_prefix(3);
  return sense.starts_with("(bak.)");
}

// A line's text and the pronunciation that begins it.
struct Pronounced {
  std::string text;
  // Bytes of `text` that are its leading pronunciation (a blank follows).
  std::size_t lead = 0;

  std::string_view Rest() const {
    return lead == 0 ? std::string_view(text) : std::string_view(text).substr(lead + 1);
  }
  // "HEAD: TEXT", or "HEAD /PRON/: TEXT".
  std::string Labelled(std::string_view head) const {
    std::string labelled(head);
    if (lead > 0) {
      labelled += ' ';
      labelled += std::string_view(text).substr(0, lead);
    }
    labelled += ": ";
    labelled += Rest();
    return labelled;
  }
};

class Texts {
 public:
  Texts(const std::vector<PlannedLine>& lines, std::string_view data, const TextOptions& options)
      : lines_(lines),
        own_(lines.size()),
        unsaid_(lines.size()),
        whole_(lines.size()),
        state_(lines.size()) {
    std::vector<Entry> entries;
    std::vector<EntryFacts> facts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      entries.clear();
      for (const IndexEntry* entry : lines[i].entries) {
        const std::string_view text = data.substr(entry->offset, entry->length);
        Entry made{FlattenEntryText(text, entry->headword), {}, entry, text};
        if (made.flat.empty()) continue;
        if (options.pronunciations) made.pronunciation = EntryPronunciation(text, entry->headword);
        entries.push_back(std::move(made));
      }
      if (entries.size() > 1) Order(lines[i].english, entries, facts, options.word_use);
      own_[i] = Join(entries);
      if (options.pronunciations) unsaid_[i] = Unsaid(entries);
    }
  }

  // What line `i` shows. The kinds of added lines only ever show lines
  // planned before them, so the lines shown form no cycle; a cycle would
  // show nothing rather than recurse without end.
  const Pronounced& Whole(std::size_t i) {
    if (state_[i] == State::kDone) return whole_[i];
    if (state_[i] == State::kMaking) return own_[i];
    state_[i] = State::kMaking;
    const PlannedLine& line = lines_[i];
    if (line.shown.empty()) {
      whole_[i] = own_[i];
    } else if (line.shown.front().as == ShownAs::kWordSense) {
      whole_[i] = ContractionText(line, own_[i]);
    } else {
      std::vector<std::string> parts;
      parts.reserve(line.shown.size() + 1);
      parts.push_back(own_[i].text);
      std::size_t lead = own_[i].lead;
      // Parts of a compound, one after another, are one part: "birth: ...
      // + day: ...".
      bool after_part = false;
      std::size_t previous_part = 0;
      for (const ShownLine& shown : line.shown) {
        const bool closed = line.english.find('-') == std::string::npos;
        PartPlace place = closed ? PartPlace::kPrefix : PartPlace::kFirst;
        if (after_part) {
          place = closed ? PartPlace::kSuffix : PartPlace::kLater;
        } else if (shown.as == ShownAs::kWordPartLine) {
          place = PartPlace::kFirst;
        }
        std::string part = Part(shown, place);
        if (part.empty()) continue;
        const bool is_part = shown.as == ShownAs::kPartLine || shown.as == ShownAs::kWordPartLine;
        if (is_part && after_part) {
          // The dictionary's sense of the parts written apart ("tail wind"
          // of "tailwind"), or of the word itself ("uttermost" in "utter"),
          // where one part's entry gives one, comes first.
          const std::string phrase =
              lines_[previous_part].english + ' ' + lines_[shown.line].english;
          std::string sentence;
          for (const std::string_view said :
               {std::string_view(phrase), std::string_view(line.english)}) {
            for (const std::size_t of : {previous_part, shown.line}) {
              if (sentence.empty()) sentence = PhraseSentence(UnsaidOwn(of), said);
            }
          }
          if (!sentence.empty()) parts.back().insert(0, sentence + std::string(kEntrySeparator));
          parts.back() += kPartSeparator;
          parts.back() += part;
        } else {
          // The same word written otherwise begins as its other spelling.
          if (parts.size() == 1 && parts[0].empty() && shown.as == ShownAs::kSameLine) {
            lead = Whole(shown.line).lead;
          }
          parts.push_back(std::move(part));
        }
        after_part = is_part;
        previous_part = shown.line;
      }
      whole_[i] = {JoinEntryTexts(parts), lead};
    }
    state_[i] = State::kDone;
    return whole_[i];
  }

  std::string Take(std::size_t i) {
    Whole(i);
    return std::move(whole_[i].text);
  }

 private:
  enum class State : std::uint8_t { kNone, kMaking, kDone };

  struct Entry {
    std::string flat;
    std::string pronunciation;
    const IndexEntry* index_entry = nullptr;
    std::string_view text;
  };

  static void Order(std::string_view word, std::vector<Entry>& entries,
                    std::vector<EntryFacts>& facts, const WordClassUse* word_use) {
    facts.clear();
    for (const Entry& entry : entries) {
      const std::string head = PrintedHead(entry.text, entry.index_entry->headword);
      facts.push_back({KindOfEntry(entry.flat), !head.empty() && !EqualsAsciiCaseAside(head, word),
                       ClassOfEntry(entry.flat, entry.pronunciation)});
    }
    const ClassUses uses = word_use != nullptr ? word_use->Of(AsciiLower(word)) : ClassUses{};
    const std::vector<std::size_t> order = EntryOrder(facts, uses);
    std::vector<Entry> ordered;
    ordered.reserve(entries.size());
    for (const std::size_t index : order) ordered.push_back(std::move(entries[index]));
    entries = std::move(ordered);
  }

  static Pronounced Join(const std::vector<Entry>& entries) {
    Pronounced joined;
    std::string_view said;
    for (const Entry& entry : entries) {
      if (!joined.text.empty()) joined.text += kEntrySeparator;
      if (!entry.pronunciation.empty() && entry.pronunciation != said) {
        if (joined.text.empty()) joined.lead = entry.pronunciation.size();
        joined.text += entry.pronunciation;
        joined.text += ' ';
        said = entry.pronunciation;
      }
      joined.text += entry.flat;
    }
    return joined;
  }

  // The entries' texts without their pronunciations, which a compound's part
  // leaves out ("desk: 1. yazı masası … + top: …").
  static std::string Unsaid(const std::vector<Entry>& entries) {
    std::string joined;
    for (const Entry& entry : entries) {
      if (!joined.empty()) joined += kEntrySeparator;
      joined += entry.flat;
    }
    return joined;
  }

  // Line `i`'s own entries as a part reads them, without pronunciations.
  std::string_view UnsaidOwn(std::size_t i) const {
    return unsaid_[i].empty() ? std::string_view(own_[i].text) : std::string_view(unsaid_[i]);
  }

  std::string Part(const ShownLine& shown, PartPlace place) {
    const std::string& head = lines_[shown.line].english;
    switch (shown.as) {
      case ShownAs::kHeadAndEntries: {
        const Pronounced& own = own_[shown.line];
        return own.text.empty() ? std::string() : own.Labelled(head);
      }
      case ShownAs::kHeadAndLine: {
        const Pronounced& whole = Whole(shown.line);
        return whole.text.empty() ? std::string() : whole.Labelled(head);
      }
      case ShownAs::kSameLine:
        return Whole(shown.line).text;
      case ShownAs::kRelatedLine: {
        const Pronounced& whole = Whole(shown.line);
        return whole.text.empty() ? std::string() : "\xE2\x89\x88 " + whole.Labelled(head);
      }
      case ShownAs::kPartLine:
      case ShownAs::kWordPartLine: {
        // A word's own entries, where they tell something, not those of the
        // words it is a form of too ("rose", not "rise"; but "known", whose
        // own is "(bak.) know", shows know's).
        const std::string_view own = UnsaidOwn(shown.line);
        const std::string_view whole = TellsSomething(own) ? own : Whole(shown.line).Rest();
        return whole.empty() ? std::string() : head + ": " + PartSense(whole, place);
      }
      case ShownAs::kWordSense:
        return WordSense(shown.line, kMaxContractionLine);
    }
    return {};
  }

  // "HEAD /PRON/: FIRST SENSE" of line `i`'s own entries, cut to `size`
  // bytes; and where that sense only points to another word, or there is
  // none, the same of the word the line is a form of.
  std::string WordSense(std::size_t i, std::size_t size) {
    const Pronounced& own = own_[i];
    const std::string first = FirstSense(own.Rest());
    std::string sense;
    if (!own.text.empty() && !OnlyPointsElsewhere(first)) {
      sense = Sensed(lines_[i].english, own, first, size);
    }
    for (const ShownLine& shown : lines_[i].shown) {
      if (shown.as != ShownAs::kHeadAndEntries) continue;
      const Pronounced& base = own_[shown.line];
      if (base.text.empty()) continue;
      const std::size_t used = sense.empty() ? 0 : sense.size() + kEntrySeparator.size();
      if (used >= size) break;
      std::string more =
          Sensed(lines_[shown.line].english, base, FirstSense(base.Rest()), size - used);
      if (more.empty()) break;
      if (!sense.empty()) sense += kEntrySeparator;
      sense += more;
      break;
    }
    // A pointer is still better than nothing ("would": "(bak.) will").
    if (sense.empty() && !own.text.empty()) sense = Sensed(lines_[i].english, own, first, size);
    return sense;
  }

  static std::string Sensed(std::string_view head, const Pronounced& text, std::string_view sense,
                            std::size_t size) {
    Pronounced label{std::string(text.text.substr(0, text.lead)), text.lead};
    if (label.lead > 0) label.text += ' ';
    std::string labelled = label.Labelled(head);
    if (labelled.size() >= size) return {};
    return labelled + CutAtBlank(sense, size - labelled.size());
  }

  // "MEANING: SENSE | SENSE ...", or the contraction's own entries and then
  // the senses, each word's sense a share of what kMaxContractionLine leaves.
  Pronounced ContractionText(const PlannedLine& line, const Pronounced& own) {
    Pronounced made{own.text, own.lead};
    std::string& text = made.text;
    if (text.empty()) {
      if (const Contraction* contraction = FindContraction(line.english)) {
        text = contraction->meaning + ": ";
      }
    }
    std::vector<std::size_t> words;
    for (const ShownLine& shown : line.shown) {
      if (std::find(words.begin(), words.end(), shown.line) == words.end()) {
        words.push_back(shown.line);
      }
    }
    const std::size_t before = own.text.empty() ? 0 : kEntrySeparator.size();
    const std::size_t separators = kEntrySeparator.size() * words.size() - kEntrySeparator.size();
    const std::size_t used = text.size() + before + separators;
    if (words.empty() || used >= kMaxContractionLine) return made;
    const std::size_t share = (kMaxContractionLine - used) / words.size();
    bool first = true;
    for (const std::size_t word : words) {
      const std::string sense = WordSense(word, share);
      if (sense.empty()) continue;
      if (!first || !own.text.empty()) text += kEntrySeparator;
      text += sense;
      first = false;
    }
    return made;
  }

  const std::vector<PlannedLine>& lines_;
  std::vector<Pronounced> own_;
  // Where the entries have pronunciations, their texts without them.
  std::vector<std::string> unsaid_;
  std::vector<Pronounced> whole_;
  std::vector<State> state_;
};

}  // namespace

std::vector<std::string> TurkishLines(const std::vector<PlannedLine>& lines, std::string_view data,
                                      const TextOptions& options) {
  Texts texts(lines, data, options);
  // Each line's whole text first, since a later line may show an earlier
  // one's and the reverse.
  for (std::size_t i = 0; i < lines.size(); ++i) texts.Whole(i);
  std::vector<std::string> turkish;
  turkish.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) turkish.push_back(texts.Take(i));
  return turkish;
}

}  // namespace vorbix
