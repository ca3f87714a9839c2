// vorbix-lookup: answers words from the command line or standard input the way
// the dictionary window would.

#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/command_line/console_input.h"
#include "tools/command_line/program_arguments.h"
#include "tools/command_line/standard_streams.h"
#include "tools/lookup/lookup_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const vorbix::StandardStreams streams;
  const std::vector<std::string> arguments = vorbix::ProgramArguments(argc, argv);
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  vorbix::StandardInput input;
  return vorbix::LookupMain(args, input.Stream(), std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
