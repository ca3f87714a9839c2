#ifndef VORBIX_TOOLS_COMMAND_LINE_CONSOLE_INPUT_H_
#define VORBIX_TOOLS_COMMAND_LINE_CONSOLE_INPUT_H_

#include <istream>
#include <memory>

#include "tools/command_line/console_text.h"

namespace vorbix {

// Standard input as UTF-8 bytes. On Windows, when it is a console, the text
// typed is read as UTF-16 with ReadConsoleW and given as UTF-8 (ConsoleText
// tells how): the C run time's byte reading gives NUL bytes for letters
// beyond ASCII on Windows 10's console, even in code page 65001. A file or a
// pipe, and every other system, is std::cin's bytes as they are.
class StandardInput {
 public:
  StandardInput();
  ~StandardInput();
  StandardInput(const StandardInput&) = delete;
  StandardInput& operator=(const StandardInput&) = delete;

  std::istream& Stream();

 private:
  std::unique_ptr<ConsoleText> console_;
  std::unique_ptr<std::istream> console_stream_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_COMMAND_LINE_CONSOLE_INPUT_H_
