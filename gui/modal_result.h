#ifndef VORBIX_GUI_MODAL_RESULT_H_
#define VORBIX_GUI_MODAL_RESULT_H_

namespace vorbix::gui {

// The value that ends a modal run. 0 keeps the window running; any other
// value ends it and is what ShowModal() returns.
using ModalResult = int;

inline constexpr ModalResult kModalNone = 0;
inline constexpr ModalResult kModalOk = 1;
inline constexpr ModalResult kModalCancel = 2;

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_MODAL_RESULT_H_
