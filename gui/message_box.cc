/*
 * Runs a one-button Qt message box on the stack.
 */
#include "gui/message_box.h"

#include <QMessageBox>

namespace vorbix::gui {

void ShowMessageBox(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("MessageBox"));
  // By default Qt guesses the format and could render the text as markup.
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace vorbix::gui
