#ifndef VORBIX_BENCH_PROCESS_STATS_H_
#define VORBIX_BENCH_PROCESS_STATS_H_

#include <string>
#include <vector>

namespace vorbix::bench {

struct ProcessStats {
  double seconds = 0;
  // Peak resident memory of the process, in KiB (ru_maxrss).
  long max_rss_kib = 0;
  int exit_code = -1;
};

// Runs `argv` (the program looked up in PATH) with its output thrown away
// and LC_ALL=C, so that tools compare bytes as the lookup does, and waits
// for it. Throws when it cannot be started or is killed.
ProcessStats RunProcess(const std::vector<std::string>& argv);

// The fastest of `runs` runs, and the smallest peak memory seen.
ProcessStats BestOf(const std::vector<std::string>& argv, int runs);

}  // namespace vorbix::bench

#endif  // VORBIX_BENCH_PROCESS_STATS_H_
