// A form's window and components from its stored layout: uic's setupUi()
// builds the widgets, and the properties that Qt Designer stores but Qt does
// not act on (see Form) are applied here.
#include <QAction>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend.h"
#include "gui/qt/layouts.h"
#include "gui/qt/native.h"

namespace vorbix::gui {
namespace {

using Components = std::vector<std::unique_ptr<Component>>;

QString StringProperty(const QObject& object, const char* name, const QString& fallback) {
  const QVariant value = object.property(name);
  return value.isValid() ? value.toString() : fallback;
}

std::runtime_error BadProperty(const QObject& object, const char* name, const QString& value) {
  const char* what = qobject_cast<const QMainWindow*>(&object) != nullptr ? "Window " : "Control ";
  return std::runtime_error(what + object.objectName().toStdString() + ": unknown " + name + " \"" +
                            value.toStdString() + "\"");
}

// The picture at `path`, decoded in full now, so that a damaged one stops
// the form from being built instead of showing an empty control.
QPixmap ReadPicture(const QString& path) {
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) {
    throw std::runtime_error("Cannot read the picture " + path.toStdString() + ": " +
                             reader.errorString().toStdString());
  }
  return QPixmap::fromImage(image);
}

// Returns whether the window is centred on the desktop when shown.
bool ApplyWindowProperties(QMainWindow& window) {
  const QString border = StringProperty(window, "borderStyle", QStringLiteral("sizeable"));
  if (border == QLatin1String("sizeToolWin")) {
    // A tool window's frame, but as an ordinary window: a utility window
    // would lose its taskbar entry.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  } else if (border != QLatin1String("sizeable")) {
    throw BadProperty(window, "borderStyle", border);
  }

  bool centred = false;
  const QString position = StringProperty(window, "position", QStringLiteral("designed"));
  if (position == QLatin1String("desktopCenter")) {
    centred = true;
  } else if (position != QLatin1String("designed")) {
    throw BadProperty(window, "position", position);
  }

  const QVariant client_size = window.property("clientSize");
  if (client_size.isValid()) {
    const QSize client = client_size.toSize();
    int menu_height = 0;
    if (const QWidget* menu = window.menuWidget()) {
      menu_height = menu->hasHeightForWidth() ? menu->heightForWidth(client.width())
                                              : menu->sizeHint().height();
    }
    window.resize(client.width(), client.height() + menu_height);
  }
  return centred;
}

void ApplyButtonProperties(qt::FormWindow& window, QPushButton& button) {
  const QVariant result = button.property("modalResult");
  if (result.isValid()) {
    bool is_number = false;
    static_cast<void>(result.toInt(&is_number));
    if (!is_number) throw BadProperty(button, "modalResult", result.toString());
  }
  button.installEventFilter(&window);
  const QString kind = StringProperty(button, "kind", QString());
  if (kind == QLatin1String("ok")) {
    button.setIcon(window.style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, &button));
  } else if (!kind.isEmpty()) {
    throw BadProperty(button, "kind", kind);
  }
}

template <typename T>
T& Add(Form& form, Components& components, QObject& object) {
  auto native = std::make_unique<Component::Native>();
  native->object = &object;
  auto component = std::make_unique<T>(form, object.objectName().toStdString(), std::move(native));
  T& added = *component;
  components.push_back(std::move(component));
  return added;
}

// Makes a component of every named object the layout created under
// `parent`, in the order of their creation.
void AddComponents(Form& form, qt::FormWindow& window, QObject& parent, Components& components) {
  for (QObject* object : parent.children()) {
    const QString name = object->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
      if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        const Edit& added = Add<Edit>(form, components, *edit);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [&added] { added.Changed(); });
      } else if (qobject_cast<QPlainTextEdit*>(object) != nullptr) {
        Add<Memo>(form, components, *object);
      } else if (auto* button = qobject_cast<QPushButton*>(object)) {
        ApplyButtonProperties(window, *button);
        const BitBtn& added = Add<BitBtn>(form, components, *button);
        QObject::connect(button, &QAbstractButton::clicked, button, [&added] { added.Clicked(); });
      } else if (auto* label = qobject_cast<QLabel*>(object)) {
        const QVariant picture = label->property("picture");
        if (picture.isValid()) {
          label->setPixmap(ReadPicture(picture.toString()));
          Add<Image>(form, components, *label);
        } else {
          // The label takes the size of its text in the font it is drawn with.
          label->adjustSize();
          Add<Label>(form, components, *label);
        }
      } else if (qobject_cast<QMenuBar*>(object) != nullptr) {
        Add<Component>(form, components, *object);
      } else if (qobject_cast<QMenu*>(object) != nullptr) {
        Add<MenuItem>(form, components, *object);
      } else if (auto* action = qobject_cast<QAction*>(object)) {
        const MenuItem& added = Add<MenuItem>(form, components, *action);
        QObject::connect(action, &QAction::triggered, action, [&added] { added.Clicked(); });
      }
    }
    AddComponents(form, window, *object, components);
  }
}

}  // namespace

void Backend::BuildForm(Form& form) {
  const qt::LayoutSetup setup = qt::FindLayout(form.LayoutName());
  if (setup == nullptr) throw std::runtime_error("The program has no layout " + form.LayoutName());
  // The first form is the main window; the later ones are its dialogs.
  auto window = std::make_unique<qt::FormWindow>(form, form.Owner().MainForm() != nullptr);
  setup(window.get());
  const bool centred = ApplyWindowProperties(*window);
  Components components;
  AddComponents(form, *window, *window, components);
  form.native_->window = std::move(window);
  form.native_->centred_on_desktop = centred;
  form.components_ = std::move(components);
}

}  // namespace vorbix::gui
