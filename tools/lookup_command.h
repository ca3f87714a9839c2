#ifndef VORBIX_TOOLS_LOOKUP_COMMAND_H_
#define VORBIX_TOOLS_LOOKUP_COMMAND_H_

#include <iosfwd>

#include "tools/lookup_arguments.h"

namespace vorbix {

inline constexpr int kExitAllFound = 0;
inline constexpr int kExitSomeNotFound = 1;
inline constexpr int kExitTrouble = 2;

// Enters the folders of `args`, opens both word lists as the window does at
// start-up and answers each word (or each line of `in` when there are no
// words) with one line on `out`, flushed at once. Errors go to `err` as
// "vorbix-lookup: <what>: <text>". Returns the exit status.
int RunLookupCommand(const LookupArguments& args, std::istream& in, std::ostream& out,
                     std::ostream& err);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_LOOKUP_COMMAND_H_
