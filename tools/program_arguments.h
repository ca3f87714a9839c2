#ifndef VORBIX_TOOLS_PROGRAM_ARGUMENTS_H_
#define VORBIX_TOOLS_PROGRAM_ARGUMENTS_H_

#include <string>
#include <vector>

namespace vorbix {

// The arguments after the program name, in UTF-8. On Windows `argv` holds
// them in the ANSI code page, which cannot hold every letter, so they are
// taken from the UTF-16 command line instead.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// While it lives, a Windows console shows and takes the program's UTF-8
// text as UTF-8; the console's own code pages are put back afterwards.
// Nothing elsewhere, nor when the streams are not a console.
class Utf8Console {
 public:
  Utf8Console();
  ~Utf8Console();
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  [[maybe_unused]] unsigned input_code_page_ = 0;
  [[maybe_unused]] unsigned output_code_page_ = 0;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_PROGRAM_ARGUMENTS_H_
