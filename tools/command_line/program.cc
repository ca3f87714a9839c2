/*
 * Takes a program from its arguments to its exit status. Parsing comes first, then the operand
 * check, and an error from either one wins over --help and --version, which in turn keep `run`
 * from being called.
 */
#include "tools/command_line/program.h"

#include <exception>
#include <ostream>

namespace vorbix {

std::string_view ProgramVersion() { return VORBIX_VERSION; }

int RunProgram(const ProgramDescription& program, std::span<const std::string_view> args,
               std::ostream& out, std::ostream& err,
               const std::function<int(const CommandLine&)>& run) {
  CommandLine command_line = ParseCommandLine(args, program.own_flags, program.own_options);
  // Skipped for --help and --version, so that they work without the operands the program needs.
  if (command_line.error.empty() && !command_line.help && !command_line.version &&
      program.check_operands) {
    command_line.error = program.check_operands(command_line);
  }
  if (!command_line.error.empty()) {
    err << program.name << ": " << command_line.error << '\n' << program.usage << std::flush;
    return kUsageErrorStatus;
  }
  if (command_line.help || command_line.version) {
    if (command_line.help) {
      out << program.usage;
    } else {
      out << program.name << ' ' << ProgramVersion() << '\n';
    }
    // Flushed before the test, because a failed write may not show until the buffer is emptied.
    out.flush();
    return out ? 0 : kUsageErrorStatus;
  }
  try {
    return run(command_line);
  } catch (const std::exception& e) {
    err << program.name << ": " << e.what() << '\n' << std::flush;
    return program.failure_status;
  }
}

}  // namespace vorbix
