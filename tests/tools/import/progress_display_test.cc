/*
 * Checks when a progress line is drawn, how it is redrawn over itself and how it is wiped, byte
 * for byte. The display writes to a string stream and asks a lambda for the time, so a test moves
 * the clock with Pass() and never waits. Tests that check the final output close the display's
 * scope first, because its destructor does the wiping.
 */
#include "tools/import/progress_display.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vorbix {
namespace {

using Clock = ProgressDisplay::Clock;
using std::chrono::milliseconds;

class ProgressDisplayTest : public ::testing::Test {
 protected:
  void Pass(milliseconds time) { now_ += time; }

  std::ostringstream out_;
  // Starts away from the epoch, so the start time differs from a default-made time point.
  Clock::time_point now_ = Clock::time_point() + std::chrono::hours(1);
};

TEST_F(ProgressDisplayTest, QuietForAQuickImport) {
  {
    ProgressDisplay display(out_, true, [this] { return now_; });
    display.Update(ImportStage::kReadingData, 1, 2);
    // Still quiet at 499 ms; the tests below see drawing at 600 ms.
    Pass(milliseconds(499));
    display.Update(ImportStage::kWritingLists, 2, 2);
  }
  EXPECT_EQ(out_.str(), "");
}

TEST_F(ProgressDisplayTest, NothingWhenNotATerminal) {
  {
    ProgressDisplay display(out_, false, [this] { return now_; });
    Pass(milliseconds(5000));
    display.Update(ImportStage::kReadingData, 1, 2);
  }
  EXPECT_EQ(out_.str(), "");
}

TEST_F(ProgressDisplayTest, OneLineRedrawnInPlaceAndClearedAtTheEnd) {
  {
    ProgressDisplay display(out_, true, [this] { return now_; });
    Pass(milliseconds(600));
    display.Update(ImportStage::kReadingData, 1, 4);
    // Too soon after the last drawing.
    Pass(milliseconds(50));
    display.Update(ImportStage::kReadingData, 2, 4);
    Pass(milliseconds(100));
    display.Update(ImportStage::kReadingData, 3, 4);
    Pass(milliseconds(100));
    display.Update(ImportStage::kWritingLists, 1, 1);
    Pass(milliseconds(100));
    // A total of 0 is drawn as 100%.
    display.Update(ImportStage::kWritingLists, 0, 0);
  }
  // The update for 2 of 4 is missing, as it came 50 ms after a drawing. The 37 blanks are the
  // width of the last line drawn.
  EXPECT_EQ(out_.str(),
            "\rvorbix-import: reading the data 25%"
            "\rvorbix-import: reading the data 75%"
            "\rvorbix-import: writing the lists 100%"
            "\rvorbix-import: writing the lists 100%"
            "\r" +
                std::string(37, ' ') + "\r");
}

TEST_F(ProgressDisplayTest, ShorterLineCoversTheLongerOne) {
  ProgressDisplay display(out_, true, [this] { return now_; });
  Pass(milliseconds(600));
  display.Update(ImportStage::kWritingLists, 100, 100);
  Pass(milliseconds(100));
  display.Update(ImportStage::kReadingData, 5, 100);
  // The new line has 34 characters and the old one 37, hence three blanks. The display is still
  // alive, so nothing is wiped yet.
  EXPECT_EQ(out_.str(),
            "\rvorbix-import: writing the lists 100%"
            "\rvorbix-import: reading the data 5%   ");
}

}  // namespace
}  // namespace vorbix
