// The index on any pair of lists and any words, and the one-word lookup that
// reads from kept places: every answer is the scan's and the plain reference
// lookup's, word after word on the same index, with the places kept for the
// lists, damaged, cut short, kept for a Turkish list changed since, or not
// kept at all.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/index/line_places.h"
#include "dictionary/index/placed_lookup.h"
#include "dictionary/index/word_index.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "fuzz/scratch_files.h"
#include "tests/support/reference_word_list.h"

namespace {

using vorbix::fuzz::Require;

enum class Places { kNone, kKept, kDamaged, kCutShort, kListChanged, kMaxValue = kListChanged };

std::string ReadScratch(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto buffer_size = input.ConsumeIntegralInRange<std::size_t>(1, 512);
  const auto step = input.ConsumeIntegralInRange<std::uint64_t>(1, 8);
  const auto places = input.ConsumeEnum<Places>();
  const auto where = input.ConsumeIntegral<std::uint16_t>();
  const auto flip = input.ConsumeIntegralInRange<std::uint8_t>(1, 255);
  std::vector<std::string> texts(input.ConsumeIntegralInRange<int>(1, 8));
  for (std::string& text : texts) text = input.ConsumeRandomLengthString(16);
  const std::string english = input.ConsumeRandomLengthString(4096);
  const std::string turkish = input.ConsumeRemainingBytesAsString();

  vorbix::fuzz::ScratchLists lists(english, turkish, buffer_size, buffer_size);

  const std::string turkish_path = lists.turkish.Path();
  if (places != Places::kNone) {
    Require(!vorbix::LinePlaces::Write(lists.english.Path(), turkish_path, step),
            "the places are kept");
  }
  const std::string places_path = vorbix::LinePlaces::PathBeside(turkish_path);
  // The last input's are never this one's.
  if (places == Places::kNone) std::filesystem::remove(places_path);
  std::string kept = places == Places::kNone ? std::string() : ReadScratch(places_path);
  std::string turkish_now = turkish;
  if (places == Places::kDamaged && !kept.empty()) {
    char& damaged = kept[where % kept.size()];
    damaged = static_cast<char>(static_cast<unsigned char>(damaged) ^ flip);
    vorbix::fuzz::WriteScratchFile(vorbix::LinePlaces::kFileName, kept);
  } else if (places == Places::kCutShort) {
    vorbix::fuzz::WriteScratchFile(vorbix::LinePlaces::kFileName,
                                   kept.substr(0, where % (kept.size() + 1)));
  } else if (places == Places::kListChanged) {
    // An edit after the import, later by the clock than the places.
    const auto written = std::filesystem::last_write_time(turkish_path);
    if (!turkish_now.empty()) {
      char& changed = turkish_now[where % turkish_now.size()];
      changed = static_cast<char>(static_cast<unsigned char>(changed) ^ flip);
    }
    if (flip % 2 == 0) turkish_now.insert(where % (turkish_now.size() + 1), 1, '\n');
    vorbix::fuzz::WriteScratchFile("turkish", turkish_now);
    std::filesystem::last_write_time(turkish_path, written + std::chrono::seconds(1));
  }

  std::optional<vorbix::WordIndex> index = vorbix::WordIndex::Build(lists.english, lists.turkish);
  Require(index.has_value(), "small lists are indexed");
  std::vector<std::optional<std::string>> answers;
  answers.reserve(texts.size());
  for (const std::string& text : texts) answers.push_back(index->LookUp(text));
  index.reset();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<std::string> scanned =
        vorbix::LookUp(lists.english, lists.turkish, texts[i]);
    Require(scanned == vorbix::testing::ReferenceLookUp(english, turkish_now, texts[i]),
            "LookUp() answers as the reference lookup");
    Require(vorbix::LookUpWithPlaces(lists.english, lists.turkish, texts[i]) == scanned,
            "the lookup from kept places answers as LookUp()");
    Require(answers[i] == scanned, "the index answers as LookUp()");
  }
  return 0;
}
