#ifndef VORBIX_GUI_MESSAGE_BOX_H_
#define VORBIX_GUI_MESSAGE_BOX_H_

#include <QString>

namespace vorbix::gui {

// The plain message box: caption `title`, the text, one OK button. Modal; it
// returns once the user has dismissed it.
void ShowMessageBox(const QString& title, const QString& text);

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_MESSAGE_BOX_H_
