#ifndef VORBIX_TOOLS_IMPORT_IMPORT_COMMAND_H_
#define VORBIX_TOOLS_IMPORT_IMPORT_COMMAND_H_

#include <iosfwd>

#include "tools/import/dictd_import.h"
#include "tools/import/import_arguments.h"

namespace vorbix {

inline constexpr int kImportDone = 0;
inline constexpr int kImportFailed = 1;
inline constexpr int kImportUsageError = 2;

// The request that `args` (parsed without error) stand for: the folders of
// -C joined, relative INDEX and DICT taken from them.
ImportRequest MakeImportRequest(const ImportArguments& args);

// Runs the import of `args` and prints its summary on `out`. Errors go to
// `err` as "vorbix-import: <file>[:<line>]: <what>", and so does the progress
// when `show_progress` (`err` is a terminal). Returns the exit status.
int RunImportCommand(const ImportArguments& args, std::ostream& out, std::ostream& err,
                     bool show_progress);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_IMPORT_COMMAND_H_
