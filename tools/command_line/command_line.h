#ifndef VORBIX_TOOLS_COMMAND_LINE_COMMAND_LINE_H_
#define VORBIX_TOOLS_COMMAND_LINE_COMMAND_LINE_H_

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorbix {

// The options every command-line program here shares: -C DIR (also -CDIR),
// --help, --version and "--", which ends the options.
struct CommandLine {
  // Each -C DIR in the order given; each is entered from the one before, as
  // `make -C` does.
  std::vector<std::string> directories;
  // The arguments that are not options, in order: every argument after "--",
  // and a lone "-".
  std::vector<std::string_view> operands;
  // Those of the program's own flags that were given.
  std::vector<std::string_view> flags;
  // The program's own options that take a value, as given ("--name VALUE"
  // or "--name=VALUE"), in order.
  std::vector<std::pair<std::string_view, std::string_view>> values;
  bool help = false;
  bool version = false;
  // Set when the command line is not valid: what is wrong with it.
  std::string error;

  bool Has(std::string_view flag) const;
  // The value of the last `option` given, or nullptr when none was.
  const std::string_view* Value(std::string_view option) const;
};

// Parses the arguments after the program name. Options may stand anywhere
// before "--"; `own_flags` are the program's options that take no value,
// `own_options` those that take one. The operands and values point into
// `args`.
CommandLine ParseCommandLine(std::span<const std::string_view> args,
                             std::span<const std::string_view> own_flags = {},
                             std::span<const std::string_view> own_options = {});

}  // namespace vorbix

#endif  // VORBIX_TOOLS_COMMAND_LINE_COMMAND_LINE_H_
