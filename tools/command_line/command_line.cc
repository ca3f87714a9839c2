/*
 * Sorts a program's arguments in one pass from left to right, and looks up flags and values in the
 * result. The shared words are tested first, then the caller's own flags and options, and -C last,
 * so an own option spelled "-C" would take the place of the shared one. The first error ends the
 * pass and leaves what was gathered before it, so `error` has to be looked at first.
 */
#include "tools/command_line/command_line.h"

#include <algorithm>

namespace vorbix {

bool CommandLine::Has(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

const std::string_view* CommandLine::Value(std::string_view option) const {
  // Searched from the back, so "--n=1 --n=2" gives "2". The pointer returned goes into `values`
  // and lasts until that vector changes.
  const auto last = std::find_if(values.rbegin(), values.rend(),
                                 [option](const auto& given) { return given.first == option; });
  return last == values.rend() ? nullptr : &last->second;
}

CommandLine ParseCommandLine(std::span<const std::string_view> args,
                             std::span<const std::string_view> own_flags,
                             std::span<const std::string_view> own_options) {
  CommandLine parsed;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The size is tested before arg[0] is read, so an empty argument is an operand too.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help") {
      parsed.help = true;
    } else if (arg == "--version") {
      parsed.version = true;
    } else if (std::find(own_flags.begin(), own_flags.end(), arg) != own_flags.end()) {
      parsed.flags.push_back(arg);
    } else if (const auto option = std::find_if(own_options.begin(), own_options.end(),
                                                [arg](std::string_view name) {
                                                  // Once equality is ruled out, starts_with() means
                                                  // that arg is longer than name, so arg[name.size()]
                                                  // exists.
                                                  return arg == name || (arg.starts_with(name) &&
                                                                         arg[name.size()] == '=');
                                                });
               option != own_options.end()) {
      // "--name=" comes here as well and gives an empty value, not an error.
      if (arg.size() > option->size()) {
        parsed.values.emplace_back(*option, arg.substr(option->size() + 1));
      } else if (i + 1 == args.size()) {
        parsed.error = "option " + std::string(arg) + " needs a value";
        return parsed;
      } else {
        // The next argument is taken whatever it looks like, even "--" or "--help"; ++i keeps the
        // loop from reading it again.
        parsed.values.emplace_back(*option, args[++i]);
      }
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
