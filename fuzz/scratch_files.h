#ifndef VORBIX_FUZZ_SCRATCH_FILES_H_
#define VORBIX_FUZZ_SCRATCH_FILES_H_

#include <string>
#include <string_view>

namespace vorbix::fuzz {

// A folder of the fuzzer's own, made at the first call (in memory when
// /dev/shm is there, since every input is written to files) and removed with
// everything in it when the process ends normally.
const std::string& ScratchFolder();

// Writes `bytes` to `name` in the scratch folder, replacing what was there,
// and returns the file's path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

// Ends the process with a message when `condition` does not hold, so that
// libFuzzer keeps the input that broke it.
void Require(bool condition, const char* what);

}  // namespace vorbix::fuzz

#endif  // VORBIX_FUZZ_SCRATCH_FILES_H_
