#ifndef VORBIX_APP_ABOUT_H_
#define VORBIX_APP_ABOUT_H_

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "gui/form.h"

namespace vorbix {

// The About window: the picture, the product name, a credit line and the web
// address, and an OK button. Everything it is and does comes from the layout
// resources/tformabout.ui: OK (click, Enter, O, Alt+O) ends its modal run
// with 1, the close box with 2.
class Tformabout : public gui::Form {
 public:
  QPushButton* BitBtn1 = nullptr;  // OK
  QLabel* Image1 = nullptr;        // the picture
  QLabel* Label1 = nullptr;        // the About text

 protected:
  // Throws when the picture that the layout names cannot be read.
  void ReadLayout() override;
};

// The window of the latest About command; null before the first one and
// after one whose window could not be built.
extern Tformabout* formabout;

// For tests: when not empty, About windows built from now on read their
// picture from `path` in place of the one their layout names.
void SetAboutPicturePathForTesting(const QString& path);

}  // namespace vorbix

#endif  // VORBIX_APP_ABOUT_H_
