#ifndef VORBIX_TESTS_APP_ABOUT_CLOSINGS_H_
#define VORBIX_TESTS_APP_ABOUT_CLOSINGS_H_

#include <functional>
#include <vector>

#include "app/about.h"
#include "gui/modal_result.h"
#include "gui/testing.h"

namespace vorbix::testing {

// A way a person ends the About window's modal run, and the result it gives.
struct AboutClosing {
  const char* name;
  std::function<void(Tformabout&)> close;
  gui::ModalResult result;
};

// A key pressed in the About window.
inline std::function<void(Tformabout&)> PressInAbout(gui::testing::Key key,
                                                     gui::testing::Modifiers modifiers = {}) {
  return [=](Tformabout& about) { gui::testing::PressKey(about, key, modifiers); };
}

// Every way of closing the About window: OK by click, Enter and its
// mnemonic (with and without Alt), the close box and Alt+F4.
inline std::vector<AboutClosing> WaysOfClosingAbout() {
  using gui::testing::Key;
  return {
      {"click on OK", [](Tformabout& about) { about.BitBtn1->Click(); }, gui::kModalOk},
      {"Enter", PressInAbout(Key::kEnter), gui::kModalOk},
      {"O", PressInAbout(Key::kLetterO), gui::kModalOk},
      {"Alt+O", PressInAbout(Key::kLetterO, {.alt = true}), gui::kModalOk},
      {"close box", [](Tformabout& about) { about.Close(); }, gui::kModalCancel},
      {"Alt+F4", PressInAbout(Key::kF4, {.alt = true}), gui::kModalCancel},
  };
}

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_APP_ABOUT_CLOSINGS_H_
