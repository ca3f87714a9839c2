#ifndef VORBIX_BENCH_REPORTED_MAIN_H_
#define VORBIX_BENCH_REPORTED_MAIN_H_

#include <cstdio>
#include <exception>

namespace vorbix::bench {

// What every figure program's main() returns: what `main` returns, or, when
// an exception leaves it, 1 once its text is on standard error as
// "PROGRAM: what", so that a script that runs the figures sees which failed.
inline int RunReportingErrors(const char* program, int (*main)(int, char**), int argc,
                              char** argv) {
  try {
    return main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program, e.what());
    return 1;
  }
}

}  // namespace vorbix::bench

#endif  // VORBIX_BENCH_REPORTED_MAIN_H_
