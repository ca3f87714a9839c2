#ifndef VORBIX_TOOLS_LOOKUP_ARGUMENTS_H_
#define VORBIX_TOOLS_LOOKUP_ARGUMENTS_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// The usage text that --help prints and that follows every usage error.
extern const std::string_view kLookupUsage;

struct LookupArguments {
  // Each -C DIR in the order given; each is entered from the one before, as
  // `make -C` does.
  std::vector<std::string> directories;
  // The words to look up; none means: read them from standard input.
  std::vector<std::string> words;
  bool help = false;
  // Set when the command line is not valid: what is wrong with it.
  std::string error;
};

// Parses the arguments after the program name. Options may stand anywhere
// before "--"; every later argument, and a lone "-", is a word.
LookupArguments ParseLookupArguments(std::span<const std::string_view> args);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_LOOKUP_ARGUMENTS_H_
