#include "gui/form.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>
#include <QStyle>
#include <QVariant>
#include <stdexcept>
#include <string>

#include "gui/application.h"

namespace vorbix::gui {
namespace {

QString StringProperty(const QObject& object, const char* name, const QString& fallback) {
  const QVariant value = object.property(name);
  return value.isValid() ? value.toString() : fallback;
}

std::runtime_error BadProperty(const QObject& object, const char* name, const QString& value) {
  const char* what = dynamic_cast<const Form*>(&object) != nullptr ? "Window " : "Control ";
  return std::runtime_error(what + object.objectName().toStdString() + ": unknown " + name + " \"" +
                            value.toStdString() + "\"");
}

}  // namespace

Form::Form() = default;
Form::~Form() = default;

void Form::RunHandler(const std::function<void()>& handler) { Owner().Guard(handler); }

void Form::ApplyStoredProperties() {
  const QString border = StringProperty(*this, "borderStyle", QStringLiteral("sizeable"));
  if (border == QLatin1String("sizeToolWin")) {
    // A tool window's frame, but as an ordinary window: a utility window
    // would lose its taskbar entry.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  } else if (border != QLatin1String("sizeable")) {
    throw BadProperty(*this, "borderStyle", border);
  }

  const QString position = StringProperty(*this, "position", QStringLiteral("designed"));
  if (position == QLatin1String("desktopCenter")) {
    centred_on_desktop_ = true;
  } else if (position != QLatin1String("designed")) {
    throw BadProperty(*this, "position", position);
  }

  const QVariant client_size = property("clientSize");
  if (client_size.isValid()) {
    const QSize client = client_size.toSize();
    int menu_height = 0;
    if (const QWidget* menu = menuWidget()) {
      menu_height = menu->hasHeightForWidth() ? menu->heightForWidth(client.width())
                                              : menu->sizeHint().height();
    }
    resize(client.width(), client.height() + menu_height);
  }

  for (QAbstractButton* button : findChildren<QAbstractButton*>()) ApplyButtonProperties(*button);
}

void Form::ApplyButtonProperties(QAbstractButton& button) {
  const QVariant result = button.property("modalResult");
  if (result.isValid()) {
    bool is_number = false;
    const ModalResult value = result.toInt(&is_number);
    if (!is_number) throw BadProperty(button, "modalResult", result.toString());
    QObject::connect(&button, &QAbstractButton::clicked, this,
                     [this, value] { SetModalResult(value); });
  }

  // A push button with the focus would take Enter with any modifier.
  if (qobject_cast<QPushButton*>(&button) != nullptr) button.installEventFilter(this);

  const QString kind = StringProperty(button, "kind", QString());
  if (kind == QLatin1String("ok")) {
    button.setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, &button));
  } else if (!kind.isEmpty()) {
    throw BadProperty(button, "kind", kind);
  }
}

QAbstractButton* Form::ButtonForKey(int key) const {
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

void Form::closeEvent(QCloseEvent* event) {
  if (shown_modally_) {
    // Accepted, so that Qt hides the window now: a close request to the
    // whole application then goes on to the main window, which would be
    // skipped while a modal window refused to close.
    modal_result_ = kModalCancel;
    event->accept();
    return;
  }
  // Qt would hide the window; whether anything happens is the close
  // action's business.
  event->ignore();
  if (owner_ == nullptr) return;
  CloseAction action = owner_->MainForm() == this ? CloseAction::kTerminate : CloseAction::kHide;
  if (on_close_ && !owner_->Guard([&] { on_close_(action); })) return;
  switch (action) {
    case CloseAction::kNone:
      break;
    case CloseAction::kHide:
      hide();
      break;
    case CloseAction::kTerminate:
      owner_->RequestTermination();
      break;
  }
}

void Form::keyPressEvent(QKeyEvent* event) {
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

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched) != nullptr) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vorbix::gui
