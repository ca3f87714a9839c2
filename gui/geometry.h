#ifndef VORBIX_GUI_GEOMETRY_H_
#define VORBIX_GUI_GEOMETRY_H_

namespace vorbix::gui {

// Pixels. Positions of controls are relative to their form's client area
// (the area below the menu bar); positions of forms are screen coordinates
// whose origin is the top-left corner of the primary screen.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vorbix::gui

#endif  // VORBIX_GUI_GEOMETRY_H_
