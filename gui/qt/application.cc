// The application object and the message loop on Qt.
#include "gui/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWindow>
#include <filesystem>
#include <system_error>

#include "gui/application_title.h"
#include "gui/backend.h"
#include "gui/desktop_position.h"
#include "gui/qt/native.h"

namespace vorbix::gui {
namespace {

// The folder of the program's Qt resources that holds the application icon,
// one picture file for each size.
constexpr char kApplicationIconFolder[] = ":/icons";

}  // namespace

Application::Application() : native_(std::make_unique<Native>()) {
  native_->executable_path = Backend::ExecutablePath();
  native_->argv = {native_->executable_path.data(), nullptr};
  title_ = TitleFromExecutablePath(native_->executable_path);
}

Application::~Application() {
  while (!forms_.empty()) forms_.pop_back();
  native_->qt.reset();
}

std::string Backend::ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("vorbix") : path.string();
}

void Backend::Initialize(Application& application) {
  Application::Native& native = application.GetNative();
  if (QCoreApplication::instance() == nullptr) {
    native.qt = std::make_unique<QApplication>(native.argc, native.argv.data());
  }
  qt::InstallAccessibleFactory();
  const QDir icons(QString::fromLatin1(kApplicationIconFolder));
  QIcon icon;
  for (const QString& name : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(name));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

void Backend::ProcessMessages(Application& /*application*/, bool wait) {
  if (wait) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Objects that Qt let go of outside any handler are freed here; without
  // Qt's own loop nothing else would.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Backend::CreateNativeWindow(Form& form) { qt::WindowOf(form)->CreateNative(); }

void Backend::ShowForm(Form& form) {
  qt::FormWindow& window = *qt::WindowOf(form);
  if (form.native_->centred_on_desktop) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) {
      const QPoint origin = primary->geometry().topLeft();
      const Point place = DesktopCentredPosition(
          Point{origin.x(), origin.y()},
          Size{primary->virtualSize().width(), primary->virtualSize().height()},
          Size{window.width(), window.height()});
      window.move(place.x, place.y);
    }
  }
  window.show();
  // A desktop gives a new window the focus; without a window manager (a bare
  // X server) nobody would, and the word box could not be typed into.
  window.activateWindow();
}

void Backend::HideForm(Form& form) {
  qt::FormWindow& window = *qt::WindowOf(form);
  const bool was_active = window.isActiveWindow();
  window.hide();
  // The main window takes over, with the focus where it left it; without a
  // desktop that does it (a bare X server, offscreen) none would be active.
  Form* main = form.Owner().MainForm();
  if (was_active && main != nullptr && main != &form && main->Visible()) {
    qt::WindowOf(*main)->activateWindow();
  }
}

// Qt takes a change of modality only while the window is hidden: before
// it is shown, and after hiding has ended its block of the other windows.
void Backend::StartModal(Form& form) {
  qt::WindowOf(form)->setWindowModality(Qt::ApplicationModal);
  ShowForm(form);
}

void Backend::EndModal(Form& form) {
  HideForm(form);
  qt::WindowOf(form)->setWindowModality(Qt::NonModal);
}

void Backend::RequestClose(Form& form) {
  qt::FormWindow& window = *qt::WindowOf(form);
  // As the close box sends it, when the window has a native window.
  if (QWindow* handle = window.windowHandle()) {
    handle->close();
  } else {
    window.close();
  }
}

}  // namespace vorbix::gui
