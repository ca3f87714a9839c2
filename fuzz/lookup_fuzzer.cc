// The lookup on any pair of lists, any typed text and any buffer sizes: its
// answer is the plain reference lookup's, also when the same lists serve a
// second lookup.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "fuzz/scratch_files.h"
#include "tests/support/reference_word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vorbix::fuzz::Require;
  FuzzedDataProvider input(data, size);
  const auto english_buffer = input.ConsumeIntegralInRange<std::size_t>(1, 512);
  const auto turkish_buffer = input.ConsumeIntegralInRange<std::size_t>(1, 512);
  const std::string text = input.ConsumeRandomLengthString(64);
  const std::string english = input.ConsumeRandomLengthString(4096);
  const std::string turkish = input.ConsumeRemainingBytesAsString();

  vorbix::fuzz::ScratchLists lists(english, turkish, english_buffer, turkish_buffer);

  // The whole text, then its first half, as typing and deleting give them.
  for (const std::string& typed : {text, text.substr(0, text.size() / 2)}) {
    const std::optional<std::string> found = vorbix::LookUp(lists.english, lists.turkish, typed);
    Require(found == vorbix::testing::ReferenceLookUp(english, turkish, typed),
            "LookUp() answers as the reference lookup");
  }
  return 0;
}
