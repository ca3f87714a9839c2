/*
 * Builds the error dialog's text on a copy of the message.
 */
#include "gui/error_text.h"

namespace vorbix::gui {

std::string ErrorDialogText(std::string_view message) {
  std::string text(message);
  // An empty message becomes "." and "Failed!" becomes "Failed!.".
  if (!text.ends_with('.')) text += '.';
  text += "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
  return text;
}

}  // namespace vorbix::gui
