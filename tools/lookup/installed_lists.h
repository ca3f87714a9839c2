#ifndef VORBIX_TOOLS_LOOKUP_INSTALLED_LISTS_H_
#define VORBIX_TOOLS_LOOKUP_INSTALLED_LISTS_H_

#include <string>
#include <string_view>

#include "dictionary/io_error.h"

namespace vorbix {

// The folder of the word lists installed with the programs, the one that
// holds share/english and share/turkish. It is found from the program's own
// place, so that an install under any prefix (`cmake --install --prefix`)
// finds its own lists: PREFIX/share/vorbix beside PREFIX/bin on Linux, the
// program's own folder on Windows. "" when the program's place is unknown.
std::string InstalledListsFolder();

// Where vorbix-lookup takes the lists from, and what it tells about that
// when one cannot be opened.
struct ListsPlace {
  // The folder whose share/ was looked in first: the current one.
  std::string looked_in;
  // The installed lists' folder, when the first folder had no share/english
  // and this one was looked in too; "" when it was not.
  std::string installed;
  // Whether the lists are read from `installed`, which is then the current
  // folder.
  bool in_installed = false;
};

// Stays in the current folder when it has a share/english (of whatever
// kind: a list that cannot be opened is its own error) or when
// `may_fall_back` is false (-C named the folder); otherwise enters
// `installed_folder` when that has a share/english.
ListsPlace ChooseListsFolder(bool may_fall_back, const std::string& installed_folder);

// "PATH: TEXT", with what the user needs to know to mend it: a list that
// another of the user's programs holds, or the folder in which a list was
// looked for and not found, and, when the English list was not found at
// start-up (`at_start`), where to run the program instead. PATH is the
// list's path as opened, or its full path when the lists are the installed
// ones.
std::string DescribeListError(const ListsPlace& place, std::string_view path, const IOError& error,
                              bool at_start);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_LOOKUP_INSTALLED_LISTS_H_
