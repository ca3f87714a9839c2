#ifndef VORBIX_GUI_ERROR_TEXT_H_
#define VORBIX_GUI_ERROR_TEXT_H_

#include <string>
#include <string_view>

namespace vorbix::gui {

// The text of the standard error dialog for an error whose message is
// `message`: the message with a full stop added when it does not end in one,
// an empty line, and the two lines that tell what OK and Cancel do.
std::string ErrorDialogText(std::string_view message);

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_ERROR_TEXT_H_
