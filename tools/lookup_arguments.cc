#include "tools/lookup_arguments.h"

namespace vorbix {

const std::string_view kLookupUsage =
    "Usage: vorbix-lookup [-C DIR] [WORD...]\n"
    "Looks each WORD up in share/english and share/turkish under the current\n"
    "folder and prints the Turkish line paired with the first English line\n"
    "that begins with WORD, or an empty line when none does. With no WORD,\n"
    "reads words from standard input, one per line, and answers each at once.\n"
    "\n"
    "  -C DIR   change to DIR before opening the word lists\n"
    "  --help   print this help and exit\n"
    "  --       end of options: every later argument is a word\n"
    "\n"
    "Exit status: 0 when every word was found, 1 when at least one was not,\n"
    "2 when a word list cannot be opened or read, or on a usage error.\n";

LookupArguments ParseLookupArguments(std::span<const std::string_view> args) {
  LookupArguments parsed;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      parsed.words.emplace_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help") {
      parsed.help = true;
    } else if (arg == "-C") {
      if (i + 1 == args.size()) {
        parsed.error = "option -C needs a folder";
        return parsed;
      }
      parsed.directories.emplace_back(args[++i]);
    } else if (arg.starts_with("-C")) {
      parsed.directories.emplace_back(arg.substr(2));
    } else {
      parsed.error = "unknown option '" + std::string(arg) + "'";
      return parsed;
    }
  }
  return parsed;
}

}  // namespace vorbix
