/*
 * Runs a program with its standard streams on pipes and gathers its output as it comes. The
 * constructor forks and starts it; Write() feeds it, ReadLine() hands out lines, and Finish()
 * closes the input, collects the rest and reaps the process. Output read but not yet handed out
 * waits in out_ and err_ between calls. A descriptor or pid_ of -1 means closed or already reaped,
 * which tells the methods and the destructor what is left to do.
 */
#include "tests/tools/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vorbix::test {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

void ClosePipe(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// A passed deadline gives 0, so poll() returns at once; a negative number would make it wait
// without limit.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Appends what one read gives; false at the end of the pipe.
bool Drain(int fd, std::string& to) {
  char chunk[4096];
  const ssize_t n = read(fd, chunk, sizeof chunk);
  if (n < 0 && errno == EINTR) return true;
  if (n <= 0) return false;
  to.append(chunk, static_cast<std::size_t>(n));
  return true;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const ChildOptions& options) {
  // Writing to a child that has already ended must fail, not end the test.
  signal(SIGPIPE, SIG_IGN);

  int in[2], out[2], err[2];
  // O_CLOEXEC closes these ends at execv(), while the copies dup2() makes stay open. Otherwise the
  // child would hold the write end of its own input and never see it end.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    Fail("pipe");
  }
  int in_source = in[0];
  if (options.stdin_file) {
    in_source = open(options.stdin_file->c_str(), O_RDONLY | O_CLOEXEC);
    if (in_source < 0) Fail("open " + options.stdin_file->string());
  }
  int out_target = out[1];
  if (options.stdout_file) {
    out_target = open(options.stdout_file->c_str(), O_WRONLY | O_CLOEXEC);
    if (out_target < 0) Fail("open " + options.stdout_file->string());
  }

  // Built before fork() so the child need not allocate memory before execv().
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const std::string cwd = options.cwd.string();

  pid_ = fork();
  if (pid_ < 0) Fail("fork");
  if (pid_ == 0) {
    signal(SIGPIPE, SIG_DFL);
    if (dup2(in_source, 0) < 0 || dup2(out_target, 1) < 0 || dup2(err[1], 2) < 0) _exit(127);
    // The folder is entered before execv(), so a relative program path is resolved from there. The
    // parent sees a failed start as exit code 127.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent must let go of the child's ends, or its reads would not reach the end of the output
  // after the child exits.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (in_source != in[0]) close(in_source);
  if (out_target != out[1]) close(out_target);
  in_fd_ = in[1];
  out_fd_ = out[0];
  err_fd_ = err[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) Kill();
  ClosePipe(in_fd_);
  ClosePipe(out_fd_);
  ClosePipe(err_fd_);
}

void ChildProcess::Kill() {
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void ChildProcess::Write(std::string_view bytes) {
  while (!bytes.empty() && in_fd_ >= 0) {
    const ssize_t n = write(in_fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) {
      // The child has stopped reading; what it made of the input shows in
      // its output and status.
      ClosePipe(in_fd_);
      return;
    }
    if (n < 0) Fail("write to child");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    // Buffered text is searched before any wait: "a\nb" gives "a\n", and "b" stays in out_ until
    // its LF comes or Finish() takes it.
    const std::size_t lf = out_.find('\n');
    if (lf != std::string::npos) {
      std::string line = out_.substr(0, lf + 1);
      out_.erase(0, lf + 1);
      return line;
    }
    if (out_fd_ < 0) return std::nullopt;
    pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
    const int ready = poll(fds, err_fd_ >= 0 ? 2 : 1, MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    // Any event leads to a read, since a hang-up without data must be read to find the end of the
    // pipe.
    if (fds[0].revents != 0 && !Drain(out_fd_, out_)) ClosePipe(out_fd_);
    if (err_fd_ >= 0 && fds[1].revents != 0 && !Drain(err_fd_, err_)) ClosePipe(err_fd_);
  }
}

ProcessResult ChildProcess::Finish(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  ClosePipe(in_fd_);
  while (out_fd_ >= 0 || err_fd_ >= 0) {
    pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
    // poll() skips a descriptor of -1 and leaves its revents at 0, so a closed stream can stay in
    // the array.
    const int ready = poll(fds, 2, MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    if (fds[0].revents != 0 && !Drain(out_fd_, out_)) ClosePipe(out_fd_);
    if (fds[1].revents != 0 && !Drain(err_fd_, err_)) ClosePipe(err_fd_);
  }
  ProcessResult result;
  // A stream still open here means that time ran out or poll() failed; exit_code then keeps its
  // -1.
  if (out_fd_ >= 0 || err_fd_ >= 0) {
    Kill();
    result.err = "(killed: still running after the time limit)\n";
  } else {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  }
  result.out = std::move(out_);
  result.err = std::move(err_) + result.err;
  return result;
}

}  // namespace vorbix::test
