/*
 * Collects the arguments into strings of their own, leaving out the program name.
 */
#include "tools/command_line/program_arguments.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include "platform/windows_text.h"
#endif

namespace vorbix {

#ifdef _WIN32

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> args;
  // Without a split command line, argv is what is left to use.
  if (wide == nullptr) {
    args.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    return args;
  }
  for (int i = 1; i < count; ++i) args.push_back(Narrow(wide[i]));
  ::LocalFree(wide);
  return args;
}

#else

// With argc 0 there is no name to skip, and argv + 1 would lie past the end of the range.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif

}  // namespace vorbix
