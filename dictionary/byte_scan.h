#ifndef VORBIX_DICTIONARY_BYTE_SCAN_H_
#define VORBIX_DICTIONARY_BYTE_SCAN_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorbix {

// Scans of a whole buffer, many bytes at a time: they are on the lookup's hot
// path. Each picks, once per process, the widest way the processor offers
// (AVX2 or SSE2 on x86, plain bytes elsewhere); all of them give the same
// answers.
//
// The line rules are those of a word list: LF, CR and CR LF each end a line
// and byte 26 ends the data. A line end is certain when no byte 26 comes
// before it and it is not a CR in the last place of the range, which may be
// the first half of a CR LF.

// The first LF, CR or byte 26 in [begin, end), or `end`.
const char* FindLineEnd(const char* begin, const char* end);

struct LineScan {
  // The start of a line in [begin, end]: the one found, or the first whose
  // end is not certain, or the first that reaches `end` while it agrees with
  // the prefix, so that only the bytes after the range can tell.
  const char* stop;
  // The line ends in [begin, stop).
  std::uint64_t line_ends;
  // Whether the line at `stop` begins with the prefix.
  bool found;
};

// Passes over the lines of [begin, end), where `begin` is a line start, up to
// the first line after the one at `begin` that begins with `prefix` (not
// empty, without LF, CR or byte 26), as far as their ends are certain.
LineScan ScanLines(const char* begin, const char* end, std::string_view prefix);

struct LineSkip {
  // The start of a line in [begin, end]: just after the `count`th line end,
  // or after the last certain one.
  const char* stop;
  // The line ends in [begin, stop); at most `count`.
  std::uint64_t line_ends;
};

// Passes over up to `count` line ends of [begin, end), as far as they are
// certain.
LineSkip SkipLineEnds(const char* begin, const char* end, std::uint64_t count);

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_BYTE_SCAN_H_
