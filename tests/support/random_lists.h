#ifndef VORBIX_TESTS_SUPPORT_RANDOM_LISTS_H_
#define VORBIX_TESTS_SUPPORT_RANDOM_LISTS_H_

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix::testing {

// The bytes as a C string literal, so that a failing case can be copied out.
std::string Quoted(std::string_view bytes);

// A list made of pieces: short words over few letters (so that prefixes
// recur), every kind of line end and runs of them, long lines, bytes that look
// like a line end to a careless scan, and now and then byte 26 or a
// byte-order mark.
std::string RandomList(std::mt19937& random);

// Texts to look up in `english`: beginnings of its lines, whole lines,
// lines with more after them, short random texts, and texts that hold a line
// end or byte 26.
std::vector<std::string> RandomTexts(std::mt19937& random, std::string_view english);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_RANDOM_LISTS_H_
