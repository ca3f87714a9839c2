/*
 * Checks when the progress line is drawn and which characters it writes, without real waiting. The
 * display writes to a string stream and takes its time from a field of the fixture, which the
 * tests move forward by hand. Where a display sits in an inner scope, its destructor has run
 * before the output is compared, so the clearing of the line counts too.
 */
#include "tools/import/progress_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace vorbix {
namespace {

using Clock = ProgressDisplay::Clock;
using std::chrono::milliseconds;

class ProgressDisplayTest : public ::testing::Test {
 protected:
  // A display on `out_` whose clock is `now_`.
  ProgressDisplay Display(bool terminal) {
    // The lambda reads `now_` at each call, so moving the field also moves the clock of a display
    // made earlier.
    return ProgressDisplay(out_, terminal, [this] { return now_; });
  }
  // `wait` passes, then `display` is told of `done` of `total`.
  void UpdateAfter(ProgressDisplay& display, milliseconds wait, ImportStage stage,
                   std::uint64_t done, std::uint64_t total) {
    now_ += wait;
    display.Update(stage, done, total);
  }

  std::ostringstream out_;
  Clock::time_point now_ = Clock::time_point() + std::chrono::hours(1);
};

TEST_F(ProgressDisplayTest, QuietForAQuickImport) {
  {
    ProgressDisplay display = Display(true);
    display.Update(ImportStage::kReadingData, 1, 2);
    // Even a finished count draws nothing at 499 ms; the tests below get their first line at 600
    // ms.
    UpdateAfter(display, milliseconds(499), ImportStage::kWritingLists, 2, 2);
  }
  EXPECT_EQ(out_.str(), "");
}

TEST_F(ProgressDisplayTest, NothingWhenNotATerminal) {
  {
    ProgressDisplay display = Display(false);
    UpdateAfter(display, milliseconds(5000), ImportStage::kReadingData, 1, 2);
  }
  EXPECT_EQ(out_.str(), "");
}

TEST_F(ProgressDisplayTest, OneLineRedrawnInPlaceAndClearedAtTheEnd) {
  {
    ProgressDisplay display = Display(true);
    UpdateAfter(display, milliseconds(600), ImportStage::kReadingData, 1, 4);
    // Too soon after the last drawing.
    UpdateAfter(display, milliseconds(50), ImportStage::kReadingData, 2, 4);
    UpdateAfter(display, milliseconds(100), ImportStage::kReadingData, 3, 4);
    UpdateAfter(display, milliseconds(100), ImportStage::kWritingLists, 1, 1);
    // A total of 0 shows as 100% rather than dividing by it.
    UpdateAfter(display, milliseconds(100), ImportStage::kWritingLists, 0, 0);
  }
  // The last line drawn has 37 characters, hence the 37 blanks that wipe it.
  EXPECT_EQ(out_.str(),
            "\rvorbix-import: reading the data 25%"
            "\rvorbix-import: reading the data 75%"
            "\rvorbix-import: writing the lists 100%"
            "\rvorbix-import: writing the lists 100%"
            "\r" +
                std::string(37, ' ') + "\r");
}

TEST_F(ProgressDisplayTest, ShorterLineCoversTheLongerOne) {
  ProgressDisplay display = Display(true);
  UpdateAfter(display, milliseconds(600), ImportStage::kWritingLists, 100, 100);
  UpdateAfter(display, milliseconds(100), ImportStage::kReadingData, 5, 100);
  // 34 characters follow 37, so three blanks cover the rest. The display is still alive here, so
  // no clearing follows.
  EXPECT_EQ(out_.str(),
            "\rvorbix-import: writing the lists 100%"
            "\rvorbix-import: reading the data 5%   ");
}

}  // namespace
}  // namespace vorbix
