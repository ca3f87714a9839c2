/*
 * Runs a command as a child process and measures its elapsed time and peak memory. RunProcess
 * prepares the arguments, environment and redirections, spawns the child, waits for it and turns
 * its status and usage into the result; BestOf repeats that and keeps the lowest figures.
 */
#include "bench/process_stats.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace vorbix::bench {
namespace {

std::vector<std::string> Environment() {
  std::vector<std::string> env;
  for (char** var = environ; *var != nullptr; ++var) {
    // An inherited LC_ALL is dropped, or the child would get two entries for it.
    if (std::strncmp(*var, "LC_ALL=", 7) != 0) env.emplace_back(*var);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

// Builds the null-terminated array that spawning expects. The pointers refer to the strings
// themselves, which must stay alive and unchanged while it is in use.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProcessStats RunProcess(const std::vector<std::string>& argv) {
  // A copy, because the spawn call takes non-const char pointers. argv needs at least the program
  // name, read as args[0].
  std::vector<std::string> args = argv;
  std::vector<std::string> env = Environment();
  std::vector<char*> arg_pointers = Pointers(args);
  std::vector<char*> env_pointers = Pointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, arg_pointers.data(),
                                 env_pointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
  }
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this child alone, and a wait interrupted by a signal is simply
  // repeated.
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::runtime_error("wait4: " + std::string(std::strerror(errno)));
  }
  const auto end = std::chrono::steady_clock::now();
  // A nonzero exit code is no error here; it is passed on in exit_code.
  if (!WIFEXITED(status)) throw std::runtime_error(args[0] + " did not exit normally");

  ProcessStats stats;
  stats.seconds = std::chrono::duration<double>(end - start).count();
  stats.max_rss_kib = usage.ru_maxrss;
  stats.exit_code = WEXITSTATUS(status);
  return stats;
}

// One run is made even when runs is 0 or less. The two minimums may come from different runs, and
// exit_code is that of the first.
ProcessStats BestOf(const std::vector<std::string>& argv, int runs) {
  ProcessStats best = RunProcess(argv);
  for (int i = 1; i < runs; ++i) {
    const ProcessStats run = RunProcess(argv);
    best.seconds = std::min(best.seconds, run.seconds);
    best.max_rss_kib = std::min(best.max_rss_kib, run.max_rss_kib);
  }
  return best;
}

}  // namespace vorbix::bench
