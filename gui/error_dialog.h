#ifndef VORBIX_GUI_ERROR_DIALOG_H_
#define VORBIX_GUI_ERROR_DIALOG_H_

#include <QString>

namespace vorbix::gui {

// The text of the standard error dialog for an error whose message is
// `message`: the message with a full stop added when it does not end in one,
// an empty line, and the two lines that tell what OK and Cancel do.
QString ErrorDialogText(const QString& message);

// Shows the standard error dialog (caption `title`, an error icon, OK as the
// default button and Cancel) and waits. True when the user chose OK; false
// for Cancel, Escape or closing the dialog.
bool ShowErrorDialog(const QString& title, const QString& message);

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_ERROR_DIALOG_H_
