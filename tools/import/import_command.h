#ifndef VORBIX_TOOLS_IMPORT_IMPORT_COMMAND_H_
#define VORBIX_TOOLS_IMPORT_IMPORT_COMMAND_H_

#include <iosfwd>
#include <span>
#include <string_view>

#include "tools/command_line/command_line.h"
#include "tools/import/pair/list_pair_writer.h"

namespace vorbix {

inline constexpr int kImportDone = 0;
inline constexpr int kImportFailed = 1;

// Runs the import that `command_line` asks for and prints its summary on
// `out`. Errors go to `err` as "vorbix-import: <file>[:<line>]: <what>", and
// so does the progress when `show_progress` (`err` is a terminal). Returns
// the exit status. What it did about an import that broke off goes to `err`
// too. `calls` write the lists.
int RunImportCommand(const CommandLine& command_line, std::ostream& out, std::ostream& err,
                     bool show_progress,
                     const ListPairWriter::FileCalls& calls = ListPairWriter::SystemCalls());

// vorbix-import as a whole, from the arguments after its name to its exit
// status: the options every program here shares, then RunImportCommand().
int ImportMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
               bool show_progress,
               const ListPairWriter::FileCalls& calls = ListPairWriter::SystemCalls());

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_IMPORT_COMMAND_H_
