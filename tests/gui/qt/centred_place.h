/*
 * Works out a window's expected position from Qt's live screen data, so tests need not fix a
 * screen size.
 */
#ifndef VORBIX_TESTS_GUI_QT_CENTRED_PLACE_H_
#define VORBIX_TESTS_GUI_QT_CENTRED_PLACE_H_

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

#include "gui/desktop_position.h"

namespace vorbix::testing {

// Where the position rule puts `window` on the screens Qt has.
inline QPoint CentredPlace(const QWidget& window) {
  // The corner is the primary screen's, but the size spans all screens; width() and height() leave
  // out the window frame.
  const QScreen& primary = *QGuiApplication::primaryScreen();
  const gui::Point place =
      gui::DesktopCentredPosition({primary.geometry().x(), primary.geometry().y()},
                                  {primary.virtualSize().width(), primary.virtualSize().height()},
                                  {window.width(), window.height()});
  return {place.x, place.y};
}

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_GUI_QT_CENTRED_PLACE_H_
