#include "gui/form.h"

#include <QMenuBar>
#include <QSize>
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
  return std::runtime_error("Window " + object.objectName().toStdString() + ": unknown " + name +
                            " \"" + value.toStdString() + "\"");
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
}

void Form::closeEvent(QCloseEvent* event) {
  // Qt would hide the window; whether anything happens is the close
  // action's business.
  event->ignore();
  if (owner_ == nullptr) return;
  if (shown_modally_) {
    modal_result_ = kModalCancel;
    return;
  }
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

}  // namespace vorbix::gui
