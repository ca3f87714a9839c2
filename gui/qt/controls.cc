// The members of forms and controls that reach Qt.
#include "gui/controls.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

#include "gui/form.h"
#include "gui/qt/native.h"

namespace vorbix::gui {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename T>
T& Widget(const Component& component) {
  T* widget = qt::WidgetOf<T>(component);
  if (widget == nullptr) throw std::logic_error("Control " + component.Name() + " is gone");
  return *widget;
}

}  // namespace

Component::Component(Form& form, std::string name, std::unique_ptr<Native> native)
    : form_(&form), name_(std::move(name)), native_(std::move(native)) {}

Component::~Component() = default;

Rect Control::Bounds() const {
  const QRect geometry = Widget<QWidget>(*this).geometry();
  return Rect{geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

bool Control::Visible() const { return Widget<QWidget>(*this).isVisible(); }
bool Control::Focused() const { return Widget<QWidget>(*this).hasFocus(); }
void Control::SetFocus() { Widget<QWidget>(*this).setFocus(); }

std::string Label::Caption() const { return Widget<QLabel>(*this).text().toStdString(); }

void Label::SetCaption(std::string_view caption) {
  QLabel& label = Widget<QLabel>(*this);
  label.setText(FromUtf8(caption));
  label.adjustSize();
}

std::string Edit::Text() const { return Widget<QLineEdit>(*this).text().toStdString(); }
void Edit::SetText(std::string_view text) { Widget<QLineEdit>(*this).setText(FromUtf8(text)); }

void Memo::Clear() { Widget<QPlainTextEdit>(*this).clear(); }

void Memo::AddLine(std::string_view line) {
  QPlainTextEdit& memo = Widget<QPlainTextEdit>(*this);
  QString text = FromUtf8(line);
  text.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
  memo.appendPlainText(text);
  // Adding a line leaves the view at its end; the result area has no scroll
  // bars, and an entry longer than the area must be read from its start.
  memo.moveCursor(QTextCursor::Start);
  memo.verticalScrollBar()->setValue(0);
}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  const QTextDocument& document = *Widget<QPlainTextEdit>(*this).document();
  // Each block is a line, its characters as they are (no-break spaces
  // included, which toPlainText() would turn into blanks).
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    lines.push_back(block.text().toStdString());
  }
  return lines;
}

std::string BitBtn::Caption() const { return Widget<QPushButton>(*this).text().toStdString(); }

BitBtn::Kind BitBtn::GetKind() const {
  return Widget<QPushButton>(*this).property("kind").toString() == QLatin1String("ok")
             ? Kind::kOk
             : Kind::kCustom;
}

ModalResult BitBtn::GetModalResult() const {
  return Widget<QPushButton>(*this).property("modalResult").toInt();
}

bool BitBtn::IsDefault() const { return Widget<QPushButton>(*this).isDefault(); }
void BitBtn::Click() { Widget<QPushButton>(*this).click(); }

Size Image::PictureSize() const {
  const QSize size = Widget<QLabel>(*this).pixmap().size();
  return Size{size.width(), size.height()};
}

std::string MenuItem::Caption() const {
  if (const auto* menu = qt::WidgetOf<QMenu>(*this)) return menu->title().toStdString();
  return Widget<QAction>(*this).text().toStdString();
}

void MenuItem::Click() {
  if (auto* menu = qt::WidgetOf<QMenu>(*this)) {
    menu->menuAction()->trigger();
    return;
  }
  Widget<QAction>(*this).trigger();
}

Form::Form(std::string layout) : layout_(std::move(layout)), native_(std::make_unique<Native>()) {}

Form::~Form() {
  // The window goes first, with every widget: nothing it sends on the way
  // can reach a component that is gone.
  native_->window.reset();
}

std::string Form::Caption() const { return qt::WindowOf(*this)->windowTitle().toStdString(); }
bool Form::Visible() const { return qt::WindowOf(*this)->isVisible(); }

Rect Form::Bounds() const {
  const QMainWindow& window = *qt::WindowOf(*this);
  return Rect{window.x(), window.y(), window.width(), window.height()};
}

Size Form::ClientSize() const {
  QMainWindow& window = *qt::WindowOf(*this);
  // Laid out now, also before the window is first shown.
  if (QLayout* layout = window.layout()) layout->activate();
  const QWidget* client = window.centralWidget();
  return client == nullptr ? Size{} : Size{client->width(), client->height()};
}

}  // namespace vorbix::gui
