// vorbix-import: turns a dictd dictionary into the program's two word lists.

#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/command_line/program_arguments.h"
#include "tools/command_line/standard_streams.h"
#include "tools/import/import_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const vorbix::StandardStreams streams;
  const std::vector<std::string> arguments = vorbix::ProgramArguments(argc, argv);
  // These views point into `arguments`, which must stay alive and unchanged until ImportMain
  // returns.
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  // The last argument tells whether standard error is a terminal; redirecting standard output
  // alone leaves it as it was.
  return vorbix::ImportMain(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
