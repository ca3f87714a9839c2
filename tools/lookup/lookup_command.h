#ifndef VORBIX_TOOLS_LOOKUP_LOOKUP_COMMAND_H_
#define VORBIX_TOOLS_LOOKUP_LOOKUP_COMMAND_H_

#include <iosfwd>
#include <span>
#include <string_view>

#include "tools/command_line/command_line.h"

namespace vorbix {

// The usage text that --help prints and that follows every usage error.
extern const std::string_view kLookupUsage;

inline constexpr int kExitAllFound = 0;
inline constexpr int kExitSomeNotFound = 1;
inline constexpr int kExitTrouble = 2;

// Enters the folders of -C, opens both word lists as the window does at
// start-up and answers each word of the command line (or each line of `in`
// when there are none), without the blanks around it, with one line on
// `out`, flushed at once. Errors go to `err` as "vorbix-lookup: <what>:
// <text>", and so does a word without an entry when `err_is_terminal`.
// Returns the exit status.
int RunLookupCommand(const CommandLine& command_line, std::istream& in, std::ostream& out,
                     std::ostream& err, bool err_is_terminal);

// vorbix-lookup as a whole, from the arguments after its name to its exit
// status: the options every program here shares, then RunLookupCommand().
int LookupMain(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
               std::ostream& err, bool err_is_terminal);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_LOOKUP_LOOKUP_COMMAND_H_
