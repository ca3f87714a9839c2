#ifndef VORBIX_TESTS_SUPPORT_UNPRIVILEGED_H_
#define VORBIX_TESTS_SUPPORT_UNPRIVILEGED_H_

#include <functional>
#include <string>

namespace vorbix::testing {

// Runs `action` in a child process that has given up root's rights (as user
// and group nobody) when the test runs as root, since root reads any file,
// and returns the text the action returned. A child that cannot give them up,
// or that dies, returns a text that says so, which no test expects.
std::string RunUnprivileged(const std::function<std::string()>& action);

// Runs `action` in a child process of the same user, as another program of
// that user, and returns its text likewise.
std::string RunInChild(const std::function<std::string()>& action);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_UNPRIVILEGED_H_
