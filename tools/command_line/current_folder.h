#ifndef VORBIX_TOOLS_COMMAND_LINE_CURRENT_FOLDER_H_
#define VORBIX_TOOLS_COMMAND_LINE_CURRENT_FOLDER_H_

#include <string>

namespace vorbix {

// Makes the UTF-8 path `folder` the current directory. Returns "" on success,
// else why not, in the C library's words on every platform ("No such file or
// directory", "Not a directory", "Permission denied", ...).
std::string EnterFolder(const std::string& folder);

// The current directory's full path in UTF-8, for messages; "" when the
// system cannot tell it.
std::string CurrentFolderText();

// The folder that holds the running program's file, in UTF-8; "" when the
// system cannot tell it.
std::string RunningProgramFolder();

}  // namespace vorbix

#endif  // VORBIX_TOOLS_COMMAND_LINE_CURRENT_FOLDER_H_
