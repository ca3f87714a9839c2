// vorbix-lookup: answers words from the command line or standard input the way
// the dictionary window would.

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/lookup_arguments.h"
#include "tools/lookup_command.h"
#include "tools/program_arguments.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const vorbix::StandardStreams streams;
  const std::vector<std::string> arguments = vorbix::ProgramArguments(argc, argv);
  const std::vector<std::string_view> raw(arguments.begin(), arguments.end());
  const vorbix::LookupArguments args = vorbix::ParseLookupArguments(raw);
  if (!args.error.empty()) {
    std::cerr << "vorbix-lookup: " << args.error << '\n' << vorbix::kLookupUsage;
    return vorbix::kExitTrouble;
  }
  if (args.help) {
    std::cout << vorbix::kLookupUsage << std::flush;
    return std::cout ? vorbix::kExitAllFound : vorbix::kExitTrouble;
  }
  try {
    return vorbix::RunLookupCommand(args, std::cin, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "vorbix-lookup: " << e.what() << '\n';
    return vorbix::kExitTrouble;
  }
}
