#include "tools/import/import_arguments.h"

#include <utility>

#include "tools/command_line.h"

namespace vorbix {

const std::string_view kImportUsage =
    "Usage: vorbix-import [-C DIR] [--force] INDEX [DICT]\n"
    "Imports a dictd dictionary into the word lists DIR/share/english and\n"
    "DIR/share/turkish: one line a headword, the headword as indexed in the one\n"
    "list, its entries flattened into one line in the other. DICT is the\n"
    "dictionary's data, by default INDEX with .index replaced by .dict.dz, or\n"
    "by .dict when there is no .dict.dz; a name ending in .dz or .gz is read as\n"
    "gzip (dictzip) data.\n"
    "\n"
    "  -C DIR   work in DIR instead of the current folder: the lists go to\n"
    "           DIR/share, and relative INDEX and DICT are taken from DIR\n"
    "  --force  replace word lists that are already there\n"
    "  --help   print this help and exit\n"
    "  --       end of options\n"
    "\n"
    "Nothing is written unless the whole dictionary is read without fault, and\n"
    "both lists are moved into place together.\n"
    "Exit status: 0 when the lists were written, 1 when the import failed or the\n"
    "lists are already there (without --force), 2 on a usage error.\n";

ImportArguments ParseImportArguments(std::span<const std::string_view> args) {
  constexpr std::string_view kOwnFlags[] = {"--force"};
  CommandLine command_line = ParseCommandLine(args, kOwnFlags);
  ImportArguments parsed;
  parsed.directories = std::move(command_line.directories);
  parsed.force = command_line.Has("--force");
  parsed.help = command_line.help;
  parsed.error = std::move(command_line.error);
  if (!parsed.error.empty()) return parsed;
  const std::vector<std::string_view>& files = command_line.operands;
  if (parsed.help) return parsed;
  if (files.empty()) {
    parsed.error = "no INDEX given";
  } else if (files.size() > 2) {
    parsed.error = "too many arguments: '" + std::string(files[2]) + "'";
  } else {
    parsed.index = files[0];
    if (files.size() == 2) parsed.dict = files[1];
  }
  return parsed;
}

}  // namespace vorbix
