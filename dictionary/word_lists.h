#ifndef VORBIX_DICTIONARY_WORD_LISTS_H_
#define VORBIX_DICTIONARY_WORD_LISTS_H_

#include <functional>
#include <string_view>

#include "dictionary/io_error.h"
#include "dictionary/word_list.h"

namespace vorbix {

// Where the two lists are looked for, relative to the current directory.
inline constexpr std::string_view kEnglishPath = "share/english";
inline constexpr std::string_view kTurkishPath = "share/turkish";

// Called when a list cannot be opened at start-up, with the path of that list
// and the error (an exception of another kind comes as an IOError with its
// text).
using OpenFailure = std::function<void(std::string_view path, const IOError& error)>;

// The start-up opening: binds and opens `english`, then `turkish`. When any
// of it fails, or an import broke off (RefuseBrokenImport()), calls `report`, closes whichever list
// is open (English first), calls `request_termination` and returns false. Nothing escapes it.
bool OpenWordLists(WordList& english, WordList& turkish, const OpenFailure& report,
                   const std::function<void()>& request_termination);

// After both lists are open: when an import that broke off marked their
// folder (see import_marker.h), closes both, since the next import must be
// able to mend them, and throws IOError with kImportBrokeOffText; when an
// import is replacing them, or replaced them while they were being opened,
// closes both and throws IOError "Access denied" as for a list held by
// another program.
void RefuseBrokenImport(WordList& english, WordList& turkish);

// The ending steps: closes each list that is open, English first.
void CloseWordLists(WordList& english, WordList& turkish);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_WORD_LISTS_H_
