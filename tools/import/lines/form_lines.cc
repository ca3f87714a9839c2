#include "tools/import/lines/form_lines.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "tools/import/morphology/inflection_rules.h"

namespace vorbix {
namespace {

// The word a line stands for: "book" for "book", "earth" for "earth 2" or
// "ear(2)" (a numbered sense, as an index and as an entry write it); empty
// for any other line. A number without either mark ("k2", the mountain) is
// part of a word of its own.
std::string_view WordOfLine(std::string_view english) {
  const std::size_t mark = english.find_first_of(" (");
  if (mark == std::string_view::npos) {
    return IsPlainWord(english) || IsHyphenatedWord(english) ? english : std::string_view();
  }
  std::string_view number = english.substr(mark + 1);
  if (english[mark] == '(') {
    if (!number.ends_with(')')) return std::string_view();
    number.remove_suffix(1);
  }
  const bool numbered = !number.empty() && std::all_of(number.begin(), number.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
  const std::string_view word = english.substr(0, mark);
  return numbered && IsPlainWord(word) ? word : std::string_view();
}

// Puts the lines of the more used words first ("uses": use's before us's),
// the rest in list order, so that a word's numbered senses stay together.
void SortByUse(std::vector<std::size_t>& bases, const std::vector<PlannedLine>& lines,
               const EnglishMorphology& morphology) {
  std::sort(bases.begin(), bases.end());
  std::stable_sort(bases.begin(), bases.end(), [&](std::size_t a, std::size_t b) {
    return morphology.UseOf(WordOfLine(lines[a].english)) >
           morphology.UseOf(WordOfLine(lines[b].english));
  });
}

void AddOnce(std::vector<std::size_t>& to, const std::vector<std::size_t>& lines) {
  for (const std::size_t line : lines) {
    if (std::find(to.begin(), to.end(), line) == to.end()) to.push_back(line);
  }
}

}  // namespace

bool IsEnglishList(const FormLines& forms) {
  return forms.one_word_lines > 0 && forms.english_words * 2 >= forms.one_word_lines;
}

FormLines PlanFormLines(const std::vector<PlannedLine>& lines,
                        const EnglishMorphology& morphology) {
  FormLines plan;
  std::unordered_map<std::string_view, std::vector<std::size_t>> lines_of_word;
  std::unordered_map<std::string_view, std::size_t> line_of_text;
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view english = lines[i].english;
    line_of_text.try_emplace(english, i);
    if (english.find(' ') == std::string_view::npos) {
      ++plan.one_word_lines;
      if (morphology.IsEnglishWord(english)) ++plan.english_words;
    }
    const std::string_view word = WordOfLine(english);
    if (word.empty()) continue;
    std::vector<std::size_t>& of_word = lines_of_word[word];
    if (of_word.empty()) words.push_back(word);
    of_word.push_back(i);
  }
  if (!IsEnglishList(plan)) return plan;

  std::unordered_map<std::size_t, std::size_t> extension_of_line;
  std::unordered_map<std::string, std::size_t> added_of_form;
  for (const std::string_view word : words) {
    const std::vector<std::size_t>& bases = lines_of_word[word];
    for (const WordForm& form : morphology.FormsOf(word)) {
      // The form's own line, or the first of its numbered senses.
      std::size_t own = lines.size();
      if (const auto line = line_of_text.find(form.text); line != line_of_text.end()) {
        own = line->second;
      } else if (const auto senses = lines_of_word.find(form.text); senses != lines_of_word.end()) {
        own = senses->second.front();
      }
      if (own == lines.size()) {
        const auto [place, is_new] = added_of_form.try_emplace(form.text, plan.added.size());
        if (is_new) plan.added.push_back({form.text, {}, 0});
        AddOnce(plan.added[place->second].bases, bases);
        continue;
      }
      if (!form.irregular) continue;
      const auto [place, is_new] = extension_of_line.try_emplace(own, plan.extended.size());
      if (is_new) plan.extended.push_back({own, {}});
      AddOnce(plan.extended[place->second].second, bases);
    }
  }
  for (FormLines::Added& added : plan.added) {
    SortByUse(added.bases, lines, morphology);
    const std::string_view form = added.english;
    for (std::size_t length = 1; length < form.size(); ++length) {
      const std::string_view beginning = form.substr(0, length);
      const auto line = line_of_text.find(beginning);
      if (line != line_of_text.end()) added.after = std::max(added.after, line->second + 1);
      // A word numbered in senses is typed whole as the word ("saw" finds
      // "saw 1"), and the form ("sawed") must not come before it.
      const auto senses = lines_of_word.find(beginning);
      if (senses != lines_of_word.end()) {
        added.after = std::max(added.after, senses->second.front() + 1);
      }
    }
  }
  for (auto& [line, bases] : plan.extended) SortByUse(bases, lines, morphology);
  return plan;
}

LineAdditions PlanInflectedFormLines(const std::vector<PlannedLine>& lines,
                                     const LineSources& sources, LineCounts& counts) {
  LineAdditions additions(LineOrigin::kForm);
  if (sources.morphology == nullptr) return additions;
  FormLines forms = PlanFormLines(lines, *sources.morphology);
  counts.one_word_lines = forms.one_word_lines;
  counts.english_words = forms.english_words;
  counts.forms_planned = IsEnglishList(forms);
  counts.forms_added = forms.added.size();
  counts.lines_extended = forms.extended.size();
  auto shown = [](const std::vector<std::size_t>& bases) {
    std::vector<ShownLine> lines_shown;
    lines_shown.reserve(bases.size());
    for (const std::size_t base : bases) lines_shown.push_back({base, ShownAs::kHeadAndEntries});
    return lines_shown;
  };
  for (const auto& [line, bases] : forms.extended) {
    additions.extended.push_back({line, {}, shown(bases)});
  }
  additions.added.reserve(forms.added.size());
  for (FormLines::Added& form : forms.added) {
    additions.added.push_back({std::move(form.english), {}, shown(form.bases), form.after});
  }
  return additions;
}

}  // namespace vorbix
