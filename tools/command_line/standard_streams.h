#ifndef VORBIX_TOOLS_COMMAND_LINE_STANDARD_STREAMS_H_
#define VORBIX_TOOLS_COMMAND_LINE_STANDARD_STREAMS_H_

namespace vorbix {

// The standard streams as the programs want them on Windows (nothing changes
// elsewhere), while this object lives:
// - standard output and error pass their bytes unchanged, so lines end in LF
//   as on Linux, not CR LF; so does standard input when it is a file or a
//   pipe. Typed at a console it keeps the console's ways (Enter gives CR LF,
//   taken as LF; Ctrl-Z ends it);
// - a console shows and takes UTF-8; its own code pages are put back
//   afterwards.
class StandardStreams {
 public:
  StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;
#ifdef _WIN32
  ~StandardStreams();

 private:
  unsigned input_code_page_ = 0;
  unsigned output_code_page_ = 0;
#endif
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_COMMAND_LINE_STANDARD_STREAMS_H_
