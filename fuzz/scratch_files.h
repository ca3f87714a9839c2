#ifndef VORBIX_FUZZ_SCRATCH_FILES_H_
#define VORBIX_FUZZ_SCRATCH_FILES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/word_list.h"

namespace vorbix::fuzz {

// A folder of the fuzzer's own, made at the first call (in memory when
// /dev/shm is there, since every input is written to files) and removed with
// everything in it when the process ends normally.
const std::string& ScratchFolder();

// Writes `bytes` to `name` in the scratch folder, replacing what was there,
// and returns the file's path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

// A pair of lists written to the scratch folder as "english" and "turkish"
// and bound, with buffers of the sizes given, as a lookup takes them.
struct ScratchLists {
  ScratchLists(std::string_view english_bytes, std::string_view turkish_bytes,
               std::size_t english_buffer, std::size_t turkish_buffer);

  WordList english;
  WordList turkish;
};

// Ends the process with a message when `condition` does not hold, so that
// libFuzzer keeps the input that broke it.
void Require(bool condition, const char* what);

}  // namespace vorbix::fuzz

#endif  // VORBIX_FUZZ_SCRATCH_FILES_H_
