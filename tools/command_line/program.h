#ifndef VORBIX_TOOLS_COMMAND_LINE_PROGRAM_H_
#define VORBIX_TOOLS_COMMAND_LINE_PROGRAM_H_

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "tools/command_line/command_line.h"

namespace vorbix {

// The version of the programs, as the build names it.
std::string_view ProgramVersion();

// What sets one command-line program apart from another.
struct ProgramDescription {
  std::string_view name;
  // Printed by --help and after every usage error.
  std::string_view usage;
  // The program's own options that take no value.
  std::span<const std::string_view> own_flags = {};
  // Those that take a value.
  std::span<const std::string_view> own_options = {};
  // What is wrong with the operands of a command line that is otherwise
  // valid, or "" when nothing is.
  std::function<std::string(const CommandLine&)> check_operands = {};
  // The exit status when the work ends in an exception.
  int failure_status = 1;
};

// The exit status of a usage error, and of --help or --version that cannot
// be printed.
inline constexpr int kUsageErrorStatus = 2;

// The part every program here shares: parses `args`; a usage error goes to
// `err` as "NAME: what" followed by the usage; --help prints the usage and
// --version "NAME VERSION" on `out`, both with status 0. Otherwise returns
// what `run` returns; an exception that leaves it goes to `err` as
// "NAME: what", with `failure_status`.
int RunProgram(const ProgramDescription& program, std::span<const std::string_view> args,
               std::ostream& out, std::ostream& err,
               const std::function<int(const CommandLine&)>& run);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_COMMAND_LINE_PROGRAM_H_
