#ifndef VORBIX_TOOLS_COMMAND_LINE_PROGRAM_ARGUMENTS_H_
#define VORBIX_TOOLS_COMMAND_LINE_PROGRAM_ARGUMENTS_H_

#include <string>
#include <vector>

namespace vorbix {

// The arguments after the program name, in UTF-8. On Windows `argv` holds
// them in the ANSI code page, which cannot hold every letter, so they are
// taken from the UTF-16 command line instead.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_COMMAND_LINE_PROGRAM_ARGUMENTS_H_
