// vorbix-import: turns a dictd dictionary into the program's two word lists.

#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/import_arguments.h"
#include "tools/import/import_command.h"
#include "tools/program_arguments.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const vorbix::StandardStreams streams;
  const std::vector<std::string> arguments = vorbix::ProgramArguments(argc, argv);
  const std::vector<std::string_view> raw(arguments.begin(), arguments.end());
  const vorbix::ImportArguments args = vorbix::ParseImportArguments(raw);
  if (!args.error.empty()) {
    std::cerr << "vorbix-import: " << args.error << '\n' << vorbix::kImportUsage;
    return vorbix::kImportUsageError;
  }
  if (args.help) {
    std::cout << vorbix::kImportUsage << std::flush;
    return std::cout ? vorbix::kImportDone : vorbix::kImportUsageError;
  }
  try {
    return vorbix::RunImportCommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
  } catch (const std::exception& e) {
    std::cerr << "vorbix-import: " << e.what() << '\n';
    return vorbix::kImportFailed;
  }
}
