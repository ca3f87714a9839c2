#include <QKeySequence>
#include <QPushButton>

#include "gui/backend.h"
#include "gui/qt/native.h"

namespace vorbix::gui::qt {

void FormWindow::closeEvent(QCloseEvent* event) {
  // Accepted when a modal run has ended, which has hidden the window;
  // otherwise whether anything happens is the close action's business.
  if (Backend::CloseRequested(*form_)) {
    event->accept();
  } else {
    event->ignore();
  }
}

QAbstractButton* FormWindow::ButtonForKey(int key) const {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const QKeySequence accelerator(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (button->window() != this || !button->isVisible() || !button->isEnabled()) continue;
    if (enter) {
      const auto* push_button = qobject_cast<const QPushButton*>(button);
      if (push_button != nullptr && push_button->isDefault()) return button;
    } else if (QKeySequence::mnemonic(button->text()) == accelerator) {
      return button;
    }
  }
  return nullptr;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Only keys that the control with the focus has passed on arrive here.
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (QAbstractButton* button = ButtonForKey(event->key())) {
      event->accept();
      button->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // A push button with the focus would take Enter with any modifier.
  if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched) != nullptr) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vorbix::gui::qt
