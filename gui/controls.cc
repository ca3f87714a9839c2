/*
 * Routes component events to their handlers through the application's Guard.
 */
#include "gui/controls.h"

#include "gui/application.h"
#include "gui/form.h"

namespace vorbix::gui {

void Component::Raise(const Handler& handler) const {
  if (handler) form_->Owner().Guard(handler);
}

void BitBtn::Clicked() const {
  const ModalResult result = GetModalResult();
  // Set before the handler runs, so the handler can still replace it.
  if (result != kModalNone) Owner().SetModalResult(result);
  Raise(on_click_);
}

}  // namespace vorbix::gui
