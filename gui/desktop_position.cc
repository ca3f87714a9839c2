#include "gui/desktop_position.h"

namespace vorbix::gui {

Point DesktopCentredPosition(Point primary_screen_origin, Size virtual_desktop_size,
                             Size window_size) {
  // C++ division truncates toward zero, which is what a window larger than
  // the desktop needs: a negative offset rounded toward the origin.
  return Point{primary_screen_origin.x + (virtual_desktop_size.width - window_size.width) / 2,
               primary_screen_origin.y + (virtual_desktop_size.height - window_size.height) / 2};
}

}  // namespace vorbix::gui
