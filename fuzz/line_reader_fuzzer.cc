// The line reader on any bytes with any buffer size: its lines, read one by
// one or skipped, are those of the plain byte-by-byte reference reader.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/word_list.h"
#include "fuzz/scratch_files.h"
#include "tests/support/reference_word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vorbix::fuzz::Require;
  FuzzedDataProvider input(data, size);
  // Small buffers put every line end, CR LF and byte-order mark across a
  // buffer's edge somewhere.
  const auto buffer_size = input.ConsumeIntegralInRange<std::size_t>(1, 512);
  const auto skip = input.ConsumeIntegral<std::uint16_t>();
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  const std::vector<std::string> expected = vorbix::testing::ReferenceLines(bytes);

  vorbix::WordList list(buffer_size);
  list.Bind(vorbix::fuzz::WriteScratchFile("list", bytes));
  list.Open();
  std::vector<std::string> lines;
  while (!list.AtEnd() && lines.size() <= expected.size()) lines.push_back(list.ReadLine());
  Require(lines == expected, "ReadLine() yields the reference lines");
  Require(list.ReadLine().empty() && list.AtEnd(), "past the end come empty lines");

  // Skipping any number of lines lands where reading would.
  const std::size_t count = skip % (expected.size() + 2);
  list.Open();
  list.SkipLines(count);
  if (count < expected.size()) {
    Require(list.ReadLine() == expected[count], "SkipLines() stops where ReadLine() would");
  } else {
    Require(list.AtEnd(), "SkipLines() past the last line is at the end");
  }
  list.Close();
  return 0;
}
