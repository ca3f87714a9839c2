#ifndef VORBIX_TESTS_TOOLS_CHILD_PROCESS_H_
#define VORBIX_TESTS_TOOLS_CHILD_PROCESS_H_

#ifndef _WIN32
#include <sys/types.h>
#endif

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix::test {

struct ProcessResult {
  // The exit status, or -1 when the process was killed (by a signal or by
  // the time limit).
  int exit_code = -1;
  std::string out;
  std::string err;
};

struct ChildOptions {
  std::filesystem::path cwd = {};
  // When set, standard input comes from this file (or folder) instead of a
  // pipe.
  std::optional<std::filesystem::path> stdin_file = std::nullopt;
  // When set, standard output goes to this file instead of a pipe.
  std::optional<std::filesystem::path> stdout_file = std::nullopt;
};

// A program run with its standard input and error (and output, unless
// redirected) on pipes. A child that outlives the time limits is killed, so
// a hanging program fails its test instead of hanging it.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const ChildOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Sends bytes to the child's standard input.
  void Write(std::string_view bytes);
  // Waits for the next line of the child's output and returns it with its
  // LF; nothing when the output ends or `timeout` passes first.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Closes the child's input, collects the rest of its output and waits for
  // it to end.
  ProcessResult Finish(std::chrono::milliseconds timeout = std::chrono::seconds(60));
#ifndef _WIN32
  // The child's process id, for what the test reads of it in /proc.
  pid_t Pid() const { return pid_; }
#endif

 private:
  void Kill();

#ifdef _WIN32
  // The process, its input pipe and the threads that gather its output
  // (child_process_windows.cc).
  struct Windows;
  std::unique_ptr<Windows> windows_;
#else
  pid_t pid_ = -1;
  int in_fd_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  std::string out_;
  std::string err_;
#endif
};

// Runs `program` to its end with `input` on its standard input. Test inputs
// are small: they fit in the pipe whatever the child does.
inline ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                                const ChildOptions& options, std::string_view input = {}) {
  ChildProcess child(program, args, options);
  child.Write(input);
  return child.Finish();
}

}  // namespace vorbix::test

#endif  // VORBIX_TESTS_TOOLS_CHILD_PROCESS_H_
