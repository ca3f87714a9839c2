/*
 * Draws a progress line over itself and wipes it when done. Update() draws, Clear() erases, and
 * drawn_width_ links them: it holds the width on screen, 0 when no line stands there.
 */
#include "tools/import/progress_display.h"

#include <ostream>
#include <string>

namespace vorbix {

// start_ calls now_, so now_ must stay declared before it in the class.
ProgressDisplay::ProgressDisplay(std::ostream& out, bool enabled,
                                 std::function<Clock::time_point()> now)
    : out_(out), enabled_(enabled), now_(std::move(now)), start_(now_()) {}

ProgressDisplay::~ProgressDisplay() { Clear(); }

void ProgressDisplay::Update(ImportStage stage, std::uint64_t done, std::uint64_t total) {
  if (!enabled_) return;
  const Clock::time_point now = now_();
  if (now - start_ < kQuietTime) return;
  if (drawn_width_ != 0 && now - last_draw_ < kRedrawTime) return;
  last_draw_ = now;
  const int percent =
      total == 0 ? 100 : static_cast<int>(static_cast<long double>(done) * 100 / total);
  std::string line = "vorbix-import: ";
  line += stage == ImportStage::kReadingData ? "reading the data" : "writing the lists";
  line += ' ' + std::to_string(percent) + '%';
  const std::size_t width = line.size();
  // Blanks cover the old tail: going from "reading the data 100%" to "writing the lists 0%" is one
  // column shorter.
  if (width < drawn_width_) line.append(drawn_width_ - width, ' ');
  out_ << '\r' << line << std::flush;
  drawn_width_ = width;
}

void ProgressDisplay::Clear() {
  if (drawn_width_ == 0) return;
  out_ << '\r' << std::string(drawn_width_, ' ') << '\r' << std::flush;
  drawn_width_ = 0;
}

}  // namespace vorbix
