#ifndef VORBIX_APP_ABOUT_H_
#define VORBIX_APP_ABOUT_H_

#include "gui/controls.h"
#include "gui/form.h"

namespace vorbix {

// The About window: the picture, the product name, a credit line and the web
// address, and an OK button. Everything it is and does comes from the layout
// TFORMABOUT (resources/tformabout.ui): OK (click, Enter, O, Alt+O) ends its
// modal run with 1, the close box with 2.
class Tformabout : public gui::Form {
 public:
  Tformabout() : gui::Form("TFORMABOUT") {}

  gui::BitBtn* BitBtn1 = nullptr;  // OK
  gui::Image* Image1 = nullptr;    // the picture
  gui::Label* Label1 = nullptr;    // the About text

 protected:
  void ReadLayout() override;
};

// The window of the latest About command; null before the first one and
// after one whose window could not be built.
extern Tformabout* formabout;

}  // namespace vorbix

#endif  // VORBIX_APP_ABOUT_H_
