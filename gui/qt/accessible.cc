// What screen readers hear of the forms' windows. Qt describes every
// QMainWindow as a plain window (a frame, to AT-SPI), and says nothing of its
// modality; a dialog of the program is described here as a dialog, modal
// while a modal run shows it, so that a screen reader says that a dialog
// opened and that the window behind it is blocked. The main window keeps
// Qt's own description.
#include <QAccessible>
#include <QAccessibleWidget>

#include "gui/qt/native.h"

namespace vorbix::gui::qt {
namespace {

class DialogAccessible final : public QAccessibleWidget {
 public:
  explicit DialogAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->windowModality() != Qt::NonModal;
    return state;
  }
};

// Qt asks once for each class of the object's ancestry, most derived first;
// a form's window has no meta-object of its own and is asked for as a
// QMainWindow.
QAccessibleInterface* FormAccessible(const QString& /*class_name*/, QObject* object) {
  auto* window = dynamic_cast<FormWindow*>(object);
  if (window == nullptr || !window->IsDialog()) return nullptr;
  return new DialogAccessible(window);
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(FormAccessible);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace vorbix::gui::qt
