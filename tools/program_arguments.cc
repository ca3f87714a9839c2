/*
 * Yields the arguments after the program name and, on Windows, prepares the standard streams for
 * UTF-8. The constructor saves the console's code pages for the destructor to restore; binary mode
 * stays on afterwards.
 */
#include "tools/program_arguments.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <cstdio>

#include "dictionary/windows_text.h"
#endif

namespace vorbix {

#ifdef _WIN32

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> args;
  if (wide == nullptr) {
    // The fallback keeps argv's own bytes, which do not pass through Narrow().
    args.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    return args;
  }
  for (int i = 1; i < count; ++i) args.push_back(Narrow(wide[i]));
  ::LocalFree(wide);
  return args;
}

StandardStreams::StandardStreams()
    : input_code_page_(::GetConsoleCP()), output_code_page_(::GetConsoleOutputCP()) {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  // In text mode a Ctrl-Z byte in a file or pipe would end the input early.
  if (!::_isatty(::_fileno(stdin))) ::_setmode(::_fileno(stdin), _O_BINARY);
  // Both are 0 without a console.
  if (input_code_page_ != 0) ::SetConsoleCP(CP_UTF8);
  if (output_code_page_ != 0) ::SetConsoleOutputCP(CP_UTF8);
}

StandardStreams::~StandardStreams() {
  if (input_code_page_ != 0) ::SetConsoleCP(input_code_page_);
  if (output_code_page_ != 0) ::SetConsoleOutputCP(output_code_page_);
}

#else

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  // With argc 3 this copies argv[1] and argv[2]; with argc 0 the range is empty.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

StandardStreams::StandardStreams() = default;

#endif

}  // namespace vorbix
