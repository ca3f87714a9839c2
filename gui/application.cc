#include "gui/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "gui/application_title.h"
#include "gui/desktop_position.h"
#include "gui/error_dialog.h"
#include "gui/message_box.h"

namespace vorbix::gui {
namespace {

std::string ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("vorbix") : path.string();
}

// Ends the process on the spot: no handler, destructor or Qt clean-up runs,
// so nothing can fail on the way out. Output already written is kept.
[[noreturn]] void EndAtOnce(int exit_code) {
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace

Application::Application()
    : executable_path_(ExecutablePath()),
      title_(TitleFromExecutablePath(QString::fromStdString(executable_path_))) {
  qt_argv_ = {executable_path_.data(), nullptr};
}

Application::~Application() {
  while (!forms_.empty()) forms_.pop_back();
  qt_.reset();
}

void Application::Initialize() {
  if (QCoreApplication::instance() == nullptr) {
    qt_ = std::make_unique<QApplication>(qt_argc_, qt_argv_.data());
  }
  const QDir icons(QString::fromLatin1(kApplicationIconFolder));
  QIcon icon;
  for (const QString& name : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(name));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
  initialized_ = true;
}

void Application::RequireInitialized() const {
  if (!initialized_) throw std::logic_error("The application is not initialised");
}

void Application::Adopt(std::unique_ptr<Form> form) {
  Form& adopted = *form;
  adopted.owner_ = this;
  forms_.push_back(std::move(form));
  try {
    adopted.ReadLayout();
    adopted.ApplyStoredProperties();
  } catch (...) {
    forms_.pop_back();
    throw;
  }
  if (adopted.on_create_) Guard(adopted.on_create_);
  if (main_form_ == nullptr) {
    main_form_ = &adopted;
    adopted.create();
  }
}

void Application::ShowForm(Form& form) {
  if (form.CentredOnDesktop()) form.move(DesktopCentredPosition(form.size()));
  form.show();
}

void Application::RunLoopUntil(const std::function<bool()>& done) {
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Objects that Qt let go of outside any handler are freed here; without
    // Qt's own loop nothing else would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (done()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

void Application::Run() {
  if (main_form_ == nullptr) return;
  ShowForm(*main_form_);
  // A desktop gives a new window the focus; without a window manager (a bare
  // X server) nobody would, and the word box could not be typed into.
  main_form_->activateWindow();
  RunLoopUntil([this] { return terminated_; });
}

ModalResult Application::ShowModal(Form& form) {
  if (form.shown_modally_) throw std::logic_error("The window is shown modally already");
  form.modal_result_ = kModalNone;
  form.shown_modally_ = true;
  form.setWindowModality(Qt::ApplicationModal);
  ShowForm(form);
  form.activateWindow();
  RunLoopUntil([this, &form] { return form.modal_result_ != kModalNone || terminated_; });
  if (form.modal_result_ == kModalNone) form.modal_result_ = kModalCancel;
  form.hide();
  form.setWindowModality(Qt::NonModal);
  form.shown_modally_ = false;
  return form.modal_result_;
}

void Application::MessageBox(const QString& text) const { ShowMessageBox(title_, text); }

bool Application::Guard(const std::function<void()>& handler) noexcept {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ReportException(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportException(QStringLiteral("Unknown error"));
  }
  return false;
}

void Application::ReportException(const QString& message) noexcept {
  if (showing_error_ || QCoreApplication::instance() == nullptr) {
    // No dialog can be shown: say what happened where it can still be read.
    std::fprintf(stderr, "%s: %s\n", qPrintable(title_), qPrintable(message));
    EndAtOnce(1);
  }
  showing_error_ = true;
  bool go_on = false;
  try {
    go_on = ShowErrorDialog(title_, message);
  } catch (...) {
    EndAtOnce(1);
  }
  showing_error_ = false;
  if (!go_on) EndAtOnce(0);
}

}  // namespace vorbix::gui
