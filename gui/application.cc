#include "gui/application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "gui/backend.h"

namespace vorbix::gui {
namespace {

// Ends the process on the spot: no handler, destructor or toolkit clean-up
// runs, so nothing can fail on the way out. Output already written is kept.
[[noreturn]] void EndAtOnce(int exit_code) {
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace

void Application::Initialize() {
  Backend::Initialize(*this);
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
    Backend::BuildForm(adopted);
    adopted.ReadLayout();
  } catch (...) {
    forms_.pop_back();
    throw;
  }
  if (adopted.on_create_) Guard(adopted.on_create_);
  if (main_form_ == nullptr) {
    main_form_ = &adopted;
    Backend::CreateNativeWindow(adopted);
  }
}

void Application::Run() {
  if (main_form_ == nullptr) return;
  Backend::ShowForm(*main_form_);
  RunLoopUntil([this] { return terminated_; });
}

// Handles what is waiting, then waits for more, until `done`: at least one
// pass, so that what is already posted runs even when `done` holds.
void Application::RunLoopUntil(const std::function<bool()>& done) {
  for (;;) {
    Backend::ProcessMessages(*this, false);
    if (done()) return;
    Backend::ProcessMessages(*this, true);
  }
}

void Application::ProcessMessages() { Backend::ProcessMessages(*this, false); }

ModalResult Application::ShowModal(Form& form) {
  if (form.shown_modally_) throw std::logic_error("The window is shown modally already");
  form.modal_result_ = kModalNone;
  form.shown_modally_ = true;
  Backend::StartModal(form);
  const auto ended = [&] { return form.modal_result_ != kModalNone || terminated_; };
  if (!ended()) RunLoopUntil(ended);
  if (form.modal_result_ == kModalNone) form.modal_result_ = kModalCancel;
  EndModal(form);
  return form.modal_result_;
}

void Application::EndModal(Form& form) {
  if (!form.shown_modally_) return;
  form.shown_modally_ = false;
  Backend::EndModal(form);
}

void Application::ShowMessage(std::string_view text) const {
  Backend::ShowMessageBox(title_, std::string(text));
}

bool Application::Guard(const std::function<void()>& handler) noexcept {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ReportException(error.what());
  } catch (...) {
    ReportException("Unknown error");
  }
  return false;
}

void Application::ReportException(const std::string& message) noexcept {
  if (showing_error_ || !initialized_) {
    // No dialog can be shown: say what happened where it can still be read.
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), message.c_str());
    EndAtOnce(1);
  }
  showing_error_ = true;
  bool go_on = false;
  try {
    go_on = Backend::ShowErrorDialog(title_, message);
  } catch (...) {
    EndAtOnce(1);
  }
  showing_error_ = false;
  if (!go_on) EndAtOnce(0);
}

}  // namespace vorbix::gui
