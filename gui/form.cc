#include "gui/form.h"

#include "gui/application.h"
#include "gui/backend.h"

namespace vorbix::gui {

void Form::Close() { Backend::RequestClose(*this); }

bool Form::CloseRequested() {
  if (shown_modally_) {
    // Ended at once, so that a close request to the whole application goes
    // on to the main form, which would be skipped while a modal form stayed.
    modal_result_ = kModalCancel;
    owner_->EndModal(*this);
    return true;
  }
  if (owner_ == nullptr) return false;
  CloseAction action = owner_->MainForm() == this ? CloseAction::kTerminate : CloseAction::kHide;
  if (on_close_ && !owner_->Guard([&] { on_close_(action); })) return false;
  switch (action) {
    case CloseAction::kNone:
      break;
    case CloseAction::kHide:
      Backend::HideForm(*this);
      break;
    case CloseAction::kTerminate:
      owner_->RequestTermination();
      break;
  }
  return false;
}

}  // namespace vorbix::gui
