#ifndef VORBIX_GUI_DESKTOP_POSITION_H_
#define VORBIX_GUI_DESKTOP_POSITION_H_

#include "gui/geometry.h"

namespace vorbix::gui {

// Where a window of `window_size` goes when it is centred on the desktop:
// half the difference between the whole desktop's size (all screens) and the
// window's size, each truncated toward zero, counted from the primary
// screen's top-left corner. The result is not moved to fit on any screen.
Point DesktopCentredPosition(Point primary_screen_origin, Size virtual_desktop_size,
                             Size window_size);

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_DESKTOP_POSITION_H_
