/*
 * Holds the lookup program's usage text and carries the result of ParseCommandLine() over into
 * LookupArguments, adding no checks of its own.
 */
#include "tools/lookup_arguments.h"

#include <utility>

#include "tools/command_line.h"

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
  CommandLine command_line = ParseCommandLine(args);
  LookupArguments parsed;
  parsed.directories = std::move(command_line.directories);
  // Builds a std::string from each operand, so the words do not depend on how long the caller's
  // argument text lives.
  parsed.words.assign(command_line.operands.begin(), command_line.operands.end());
  parsed.help = command_line.help;
  // A usage error travels as text in this field, so a caller has to look at it before acting on
  // the others.
  parsed.error = std::move(command_line.error);
  return parsed;
}

}  // namespace vorbix
