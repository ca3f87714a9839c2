/*
 * Sets up the Windows console and stream modes on construction. The code pages are saved in the
 * initializers, before the body changes them, and the destructor puts back those alone: the binary
 * modes stay.
 */
#include "tools/command_line/standard_streams.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#endif

namespace vorbix {

#ifdef _WIN32

StandardStreams::StandardStreams()
    : input_code_page_(::GetConsoleCP()), output_code_page_(::GetConsoleOutputCP()) {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  if (!::_isatty(::_fileno(stdin))) ::_setmode(::_fileno(stdin), _O_BINARY);
  // Both are 0 without a console.
  if (input_code_page_ != 0) ::SetConsoleCP(CP_UTF8);
  if (output_code_page_ != 0) ::SetConsoleOutputCP(CP_UTF8);
}

StandardStreams::~StandardStreams() {
  // 0 means that there was no code page to put back.
  if (input_code_page_ != 0) ::SetConsoleCP(input_code_page_);
  if (output_code_page_ != 0) ::SetConsoleOutputCP(output_code_page_);
}

#else

StandardStreams::StandardStreams() = default;

#endif

}  // namespace vorbix
