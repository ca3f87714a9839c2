/*
 * Points the form's three control fields at the controls its layout names.
 */
#include "app/about.h"

namespace vorbix {

Tformabout* formabout = nullptr;

void Tformabout::ReadLayout() {
  BitBtn1 = Find<gui::BitBtn>("BitBtn1");
  Image1 = Find<gui::Image>("Image1");
  Label1 = Find<gui::Label>("Label1");
}

}  // namespace vorbix
