#ifndef VORBIX_TOOLS_IMPORT_IMPORT_ARGUMENTS_H_
#define VORBIX_TOOLS_IMPORT_IMPORT_ARGUMENTS_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// The usage text that --help prints and that follows every usage error.
extern const std::string_view kImportUsage;

struct ImportArguments {
  // Each -C DIR in the order given, each taken from the one before, as
  // `make -C` does.
  std::vector<std::string> directories;
  bool force = false;
  std::string index;
  // Empty: the data file beside the index.
  std::string dict;
  bool help = false;
  // Set when the command line is not valid: what is wrong with it.
  std::string error;
};

// Parses the arguments after the program name. Options may stand anywhere
// before "--".
ImportArguments ParseImportArguments(std::span<const std::string_view> args);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_IMPORT_ARGUMENTS_H_
