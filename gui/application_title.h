#ifndef VORBIX_GUI_APPLICATION_TITLE_H_
#define VORBIX_GUI_APPLICATION_TITLE_H_

#include <string>
#include <string_view>

namespace vorbix::gui {

// The title the program goes by when it sets none of its own: the file name
// of `executable_path` without its folder and without the part from its last
// dot on ("/opt/vorbix.v2.bin" gives "vorbix.v2"). Both "/" and "\" end a
// folder's name.
std::string TitleFromExecutablePath(std::string_view executable_path);

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_APPLICATION_TITLE_H_
