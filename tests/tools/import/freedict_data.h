#ifndef VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_
#define VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tests/support/debian_data.h"
#include "tools/import/dictd_import.h"

namespace vorbix::test {

inline constexpr const char* kFreeDictIndex = "/usr/share/dictd/freedict-eng-tur.index";

// What this machine lacks to import FreeDict with the forms and the related
// words: its files (Debian's dict-freedict-eng-tur), or the forms' data where
// the import looks for them (on Linux Debian's wordnet-base, wamerican and
// wbritish; on Windows english-forms beside the program, which only the
// packages hold, so that their lack is no broken set-up there).
std::optional<testing::MissingData> MissingFreeDictOrForms();

// FreeDict's lists as an import wrote them, line by line.
struct FreeDictLists {
  std::vector<std::string> english;
  std::vector<std::string> turkish;

  // For each text of `typed`, the Turkish line of the first English line
  // that begins with it; texts that begin no line are left out.
  std::unordered_map<std::string, std::string> ShownFor(
      const std::unordered_set<std::string>& typed) const;
  // The same for every beginning of every line of `of`.
  std::unordered_map<std::string, std::string> ShownForBeginnings(
      const std::vector<std::string>& of) const;
  // The Turkish line of the English line `text`.
  std::optional<std::string> LineOf(std::string_view text) const;
};

// FreeDict imported as `request` asks (its index, output folder "out" and
// replace set here) and read back from out/share.
FreeDictLists ImportFreeDictLists(ImportRequest request);

}  // namespace vorbix::test

#endif  // VORBIX_TESTS_TOOLS_IMPORT_FREEDICT_DATA_H_
