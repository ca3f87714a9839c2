// The index on any pair of lists and any words: every answer is the scan's
// and the plain reference lookup's, word after word on the same index.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/index/word_index.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "fuzz/scratch_files.h"
#include "tests/support/reference_word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vorbix::fuzz::Require;
  FuzzedDataProvider input(data, size);
  const auto buffer_size = input.ConsumeIntegralInRange<std::size_t>(1, 512);
  std::vector<std::string> texts(input.ConsumeIntegralInRange<int>(1, 8));
  for (std::string& text : texts) text = input.ConsumeRandomLengthString(16);
  const std::string english = input.ConsumeRandomLengthString(4096);
  const std::string turkish = input.ConsumeRemainingBytesAsString();

  vorbix::WordList english_list(buffer_size);
  vorbix::WordList turkish_list(buffer_size);
  english_list.Bind(vorbix::fuzz::WriteScratchFile("english", english));
  turkish_list.Bind(vorbix::fuzz::WriteScratchFile("turkish", turkish));

  std::optional<vorbix::WordIndex> index = vorbix::WordIndex::Build(english_list, turkish_list);
  Require(index.has_value(), "small lists are indexed");
  std::vector<std::optional<std::string>> answers;
  for (const std::string& text : texts) answers.push_back(index->LookUp(text));
  index.reset();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<std::string> scanned = vorbix::LookUp(english_list, turkish_list, texts[i]);
    Require(scanned == vorbix::testing::ReferenceLookUp(english, turkish, texts[i]),
            "LookUp() answers as the reference lookup");
    Require(answers[i] == scanned, "the index answers as LookUp()");
  }
  return 0;
}
