/*
 * Runs an action in a forked child and brings its text back over a pipe. RunUnprivileged() is
 * RunInChild() with a step before the action that gives up root, so the parent keeps its own
 * rights. A child that ends badly still has the text it sent returned, behind a prefix.
 */
#include "tests/support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorbix::testing {
namespace {

constexpr uid_t kNobody = 65534;

std::string GiveUpRoot() {
  if (::geteuid() != 0) return "";
  // The groups go first: after setuid() the process no longer has the right to change them.
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
    return std::string("cannot give up root's rights: ") + std::strerror(errno);
  }
  if (::setuid(0) == 0) return "root's rights came back";
  return "";
}

// Whatever the action throws becomes a text too: the child must end by
// _exit(), without running the parent's destructors (or tests' clean-up).
std::string Guarded(const std::function<std::string()>& action) {
  try {
    return action();
  } catch (...) {
    return "the action threw";
  }
}

}  // namespace

std::string RunUnprivileged(const std::function<std::string()>& action) {
  return RunInChild([&] {
    const std::string refused = GiveUpRoot();
    return refused.empty() ? action() : refused;
  });
}

std::string RunInChild(const std::function<std::string()>& action) {
  int fds[2];
  if (::pipe(fds) != 0) return std::string("no pipe: ") + std::strerror(errno);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::string("no child: ") + std::strerror(errno);
  }
  if (child == 0) {
    ::close(fds[0]);
    const std::string text = Guarded(action);
    std::size_t written = 0;
    while (written < text.size()) {
      const ssize_t n = ::write(fds[1], text.data() + written, text.size() - written);
      if (n <= 0) ::_exit(1);
      written += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[256];
  // read() gives 0 once no write end is open, so the parent must have closed its own before this
  // loop.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  // Waiting comes after reading: a child whose text overfills the pipe blocks in write() until it
  // is read.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed: " + text;
  return text;
}

}  // namespace vorbix::testing
