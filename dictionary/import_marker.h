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

// What the marker at `marker_path` tells a reader.
enum class ImportState {
  // There is none: one failed look, all that a lookup costs.
  kNone,
  // An import holds it: it is replacing the lists now.
  kRunning,
  // It was left by an import that broke off, or it cannot be looked into.
  kBrokeOff,
};
ImportState ImportStateAt(const std::string& marker_path);

// Whether a running import leaves alone the lists that readers hold open. On
// Windows it does, since a file opened without sharing cannot be renamed
// over; on POSIX systems readers lock nothing that an import would wait for
// (file_lock_posix.h), so a reader that opened both lists while an import
// ran may hold one list of each pair.
#ifdef _WIN32
inline constexpr bool kImportsWaitForReaders = true;
#else
inline constexpr bool kImportsWaitForReaders = false;
#endif

// Whether `path` still names the file that this process holds open from it
// as a word list; true when it holds none from there. Always true on
// Windows, where an open list cannot be replaced.
bool StillInPlace(std::string_view path);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_IMPORT_MARKER_H_
