#ifndef VORBIX_TESTS_GUI_QT_KEY_CLICKS_H_
#define VORBIX_TESTS_GUI_QT_KEY_CLICKS_H_

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace vorbix::testing {

// Sends `key` to `window` as the window system would, then processes what
// it set going. Qt's accelerators press a button at once and release it,
// with the click, a moment later: a button that is down is waited for until
// it is up again, so that afterwards every click the key makes has been
// counted, and a key that pressed no button is seen as such.
inline void SendKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
  QCoreApplication::processEvents();
  const auto any_down = [&window] {
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (button->isDown()) return true;
    }
    return false;
  };
  static_cast<void>(QTest::qWaitFor([&] { return !any_down(); }));
  QCoreApplication::processEvents();
}

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_GUI_QT_KEY_CLICKS_H_
