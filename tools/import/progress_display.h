#ifndef VORBIX_TOOLS_IMPORT_PROGRESS_DISPLAY_H_
#define VORBIX_TOOLS_IMPORT_PROGRESS_DISPLAY_H_

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>

#include "tools/import/dictd_import.h"

namespace vorbix {

// One line of progress on a terminal, redrawn in place: nothing for a quick
// import, and nothing at all when `enabled` is false (output not a terminal),
// so that logs and pipes get the summary alone.
class ProgressDisplay {
 public:
  using Clock = std::chrono::steady_clock;
  // Nothing shows before this much time has passed since construction.
  static constexpr std::chrono::milliseconds kQuietTime{500};
  // Redrawn at most this often.
  static constexpr std::chrono::milliseconds kRedrawTime{100};

  ProgressDisplay(std::ostream& out, bool enabled,
                  std::function<Clock::time_point()> now = &Clock::now);
  ~ProgressDisplay();
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void Update(ImportStage stage, std::uint64_t done, std::uint64_t total);
  // Clears the line, if one was drawn, for what is printed next.
  void Clear();

 private:
  std::ostream& out_;
  bool enabled_;
  std::function<Clock::time_point()> now_;
  Clock::time_point start_;
  Clock::time_point last_draw_;
  std::size_t drawn_width_ = 0;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_PROGRESS_DISPLAY_H_
