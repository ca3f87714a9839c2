#ifndef VORBIX_DICTIONARY_IMPORT_MARKER_H_
#define VORBIX_DICTIONARY_IMPORT_MARKER_H_

#include <string>
#include <string_view>

namespace vorbix {

// An import that replaces the word lists marks their folder with this file
// from before its first rename to after its last, and holds it meanwhile
// (flock() on POSIX systems, an open handle on Windows). One that is there
// and held by no one was left by an import that broke off, perhaps between
// its renames: the English list may then be one import's and the Turkish
// list another's, so readers refuse the pair until the next import mends it.
inline constexpr std::string_view kImportMarkerName = ".import-in-progress";

inline constexpr char kImportBrokeOffText[] =
    "The word lists come from an import that broke off: run vorbix-import again to finish it";

// The marker's path beside the list at `list_path` (`/` or `\` separated).
inline std::string ImportMarkerBeside(std::string_view list_path) {
  const std::size_t slash = list_path.find_last_of("/\\");
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : list_path.substr(0, slash + 1);
  return std::string(folder).append(kImportMarkerName);
}

// Whether an import that broke off left its marker at `marker_path`: false
// when there is none (one failed look, all that a lookup costs), and false
// while a running import holds it.
bool ImportBrokeOff(const std::string& marker_path);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_IMPORT_MARKER_H_
