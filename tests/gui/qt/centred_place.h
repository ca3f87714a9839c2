#ifndef VORBIX_TESTS_GUI_QT_CENTRED_PLACE_H_
#define VORBIX_TESTS_GUI_QT_CENTRED_PLACE_H_

#include <QPoint>
#include <ostream>

// GoogleTest finds it beside QPoint, in the global namespace: a place that
// differs is printed as x,y and not as bytes.
inline void PrintTo(const QPoint& point, std::ostream* out) {
  *out << point.x() << "," << point.y();
}

namespace vorbix::testing {

// The desktop that Qt's offscreen platform gives a test that configures no
// screens: one screen of 800 x 800 at 0,0. The tests' expected places are
// numbers worked out on it, not what the rule's own function makes of what
// Qt reports, so that a backend that passes the rule the wrong corner or the
// wrong size is seen.
inline constexpr int kOffscreenDesktopSide = 800;

// The centred place's top edge on that desktop, for a window whose height
// depends on the font (a menu bar's).
inline int CentredTop(int window_height) { return (kOffscreenDesktopSide - window_height) / 2; }

// The About window, 342 x 196, centred there.
inline constexpr QPoint kAboutCentred{229, 302};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_GUI_QT_CENTRED_PLACE_H_
