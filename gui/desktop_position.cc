#include "gui/desktop_position.h"

#include <QGuiApplication>
#include <QScreen>

namespace vorbix::gui {

QPoint DesktopCentredPosition(QRect primary_screen, QSize virtual_desktop_size, QSize window_size) {
  // C++ division truncates toward zero, which is what a window larger than
  // the desktop needs: a negative offset rounded toward the origin.
  return primary_screen.topLeft() +
         QPoint((virtual_desktop_size.width() - window_size.width()) / 2,
                (virtual_desktop_size.height() - window_size.height()) / 2);
}

QPoint DesktopCentredPosition(QSize window_size) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return QPoint(0, 0);
  return DesktopCentredPosition(primary->geometry(), primary->virtualSize(), window_size);
}

}  // namespace vorbix::gui
