// The parts of the test driver that need no platform.
#include "gui/testing.h"

#include <utility>

namespace vorbix::gui::testing {

ClickCounter::ClickCounter(BitBtn& button) : clicks_(std::make_shared<int>(0)) {
  button.on_click_ = [clicks = clicks_, handler = std::move(button.on_click_)] {
    ++*clicks;
    if (handler) handler();
  };
}

}  // namespace vorbix::gui::testing
