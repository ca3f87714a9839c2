#include "gui/error_dialog.h"

#include <QMessageBox>
#include <QPushButton>

namespace vorbix::gui {

QString ErrorDialogText(const QString& message) {
  QString text = message;
  if (!text.endsWith(u'.')) text += u'.';
  text += QStringLiteral(
      "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
  return text;
}

bool ShowErrorDialog(const QString& title, const QString& message) {
  QMessageBox box(QMessageBox::Critical, title, ErrorDialogText(message),
                  QMessageBox::Ok | QMessageBox::Cancel);
  box.setObjectName(QStringLiteral("ErrorDialog"));
  // The message comes from outside (a file layer, a word list): never let it
  // be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == box.button(QMessageBox::Ok);
}

}  // namespace vorbix::gui
