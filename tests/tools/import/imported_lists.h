#ifndef VORBIX_TESTS_TOOLS_IMPORT_IMPORTED_LISTS_H_
#define VORBIX_TESTS_TOOLS_IMPORT_IMPORTED_LISTS_H_

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dictionary/word_list.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tools/import/dictd_import.h"

namespace vorbix::test {

// A text typed into the word box and the Turkish line the window is to show
// for it; nothing where no line matches.
struct Typed {
  const char* typed;
  std::optional<std::string> shown;
};

// A pair of word lists as the import made them, line by line, and what the
// window shows for a typed text: the Turkish line of the first English line
// that begins with it.
struct ImportedLists {
  std::vector<std::string> english;
  std::vector<std::string> turkish;
  ImportSummary summary;

  // `lists` cut into lines.
  static ImportedLists Of(const ConvertedLists& lists);

  // What the window shows for `typed`; nothing for an empty text or one that
  // begins no line.
  std::optional<std::string> ShownFor(std::string_view typed) const;
  // Where the line shown for `typed` stands; english.size() where none is.
  std::size_t PlaceShownFor(std::string_view typed) const;
  // The same for each text of `typed`; texts that begin no line are left out.
  std::unordered_map<std::string, std::string> ShownForEach(
      const std::unordered_set<std::string>& typed) const;
  // The same for every beginning of every line of `of`.
  std::unordered_map<std::string, std::string> ShownForBeginnings(
      const std::vector<std::string>& of) const;
  // The Turkish line of the English line `text`.
  std::optional<std::string> LineOf(std::string_view text) const;
  // Where the English line `text` stands; english.size() when it is none.
  std::size_t PlaceOf(std::string_view text) const;
  bool Holds(std::string_view text) const { return PlaceOf(text) < english.size(); }
  // The English lines that `before` does not hold, in their order.
  std::vector<std::string> LinesNotIn(const ImportedLists& before) const;
};

// Every beginning of every line of `lines`.
std::unordered_set<std::string> BeginningsOf(const std::vector<std::string>& lines);

// The texts that `was` maps to a line and `is` to another (what a text
// shows before and after a change: ImportedLists::ShownForBeginnings()),
// leaving out those that begin a line of `new_lines`, which may come first.
std::vector<std::string> ShownOtherwise(const std::unordered_map<std::string, std::string>& was,
                                        const std::unordered_map<std::string, std::string>& is,
                                        const std::vector<std::string>& new_lines);

// For each beginning of a line of `english`, up to `longest` bytes, the
// number of the first line it begins.
std::unordered_map<std::string, std::size_t> FirstLineOfEachBeginning(
    const std::vector<std::string>& english,
    std::size_t longest = std::numeric_limits<std::size_t>::max());

// Calls `each(beginning, in_of, in_other)` once for every beginning of
// every line of `of`, with the places of the first lines of `of` and of
// `other` that begin with it (other.size() where none does): what each list
// shows for it. It walks the lines of both in sorted order and keeps no
// beginning, so that it takes seconds on lists of a million lines, where
// ShownForBeginnings() takes gigabytes.
void ForEachBeginning(const std::vector<std::string>& of, const std::vector<std::string>& other,
                      const std::function<void(std::string_view beginning, std::size_t in_of,
                                               std::size_t in_other)>& each);

// `dict` imported in memory (ConvertDictionary()) with these kinds of added
// line, and the forms of `morphology`.
ConvertedLists Convert(const DictdBuilder& dict, const LineKinds& kinds,
                       const EnglishMorphology* morphology = nullptr);
// The same, line by line.
ImportedLists ConvertLines(const DictdBuilder& dict, const LineKinds& kinds,
                           const EnglishMorphology* morphology = nullptr);

// The lists under `folder`/share, read back by the program's list reader.
ImportedLists ReadLists(const std::filesystem::path& folder);

// Runs the import as `request` asks, into the folder "out" of the current
// folder (a test's temp folder), replacing lists there, and reads them back.
ImportedLists ImportLists(ImportRequest request);

// What the program's own lookup shows in the lists written under `share`,
// text after text. The English list is paired with a list of line numbers,
// so that a lookup in a large list reads the English list but not also
// megabytes of Turkish lines up to its answer; the Turkish lines are read
// once, by the same reader.
class ProgramLookup {
 public:
  explicit ProgramLookup(const std::filesystem::path& share);
  ~ProgramLookup();
  ProgramLookup(const ProgramLookup&) = delete;
  ProgramLookup& operator=(const ProgramLookup&) = delete;

  // The Turkish line shown for `typed`; nothing when no line matches.
  const std::optional<std::string>& Shown(const std::string& typed);

 private:
  WordList english_;
  WordList numbers_;
  std::vector<std::string> turkish_;
  std::unordered_map<std::string, std::optional<std::string>> answers_;
};

}  // namespace vorbix::test

#endif  // VORBIX_TESTS_TOOLS_IMPORT_IMPORTED_LISTS_H_
