#ifndef VORBIX_TESTS_SUPPORT_LONG_LINE_H_
#define VORBIX_TESTS_SUPPORT_LONG_LINE_H_

#include <cstddef>
#include <string>

namespace vorbix::testing {

// `size` letters that begin with `first`, with no blank to break at. Their
// period, 4093 (a prime), divides no buffer size, so a piece read twice or
// dropped at a buffer's edge changes the line. Built by blocks, which is fast
// also without optimisation.
std::string LongLine(std::size_t size, char first);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_LONG_LINE_H_
