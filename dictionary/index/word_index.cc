#include "dictionary/index/word_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "dictionary/byte_scan.h"
#include "dictionary/byte_scan_dispatch.h"
#include "dictionary/index/line_places.h"
#include "dictionary/list_format.h"
#include "dictionary/word_lists.h"

namespace vorbix {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// Every how many Turkish lines a start is kept: the lines between two are
// passed over at each answer.
constexpr std::uint64_t kTurkishStep = 16;

// Just after the line end at `stop`, which is before `end`.
const char* AfterLineEnd(const char* stop, const char* end) {
  return *stop == kCr && stop + 1 != end && stop[1] == kLf ? stop + 2 : stop + 1;
}

// Calls `on_line(start)` for each line of `data`, which holds no byte 26,
// and returns how many there are.
template <class OnLine>
std::uint64_t ForEachLine(std::string_view data, OnLine on_line) {
  const char* p = data.data();
  const char* const end = p + data.size();
  // Once for all the lines, which are short.
  const auto find_line_end = internal::ChosenScans().find_line_end;
  std::uint64_t count = 0;
  while (p != end) {
    on_line(p, count++);
    const char* const stop = find_line_end(p, end);
    if (stop == end) break;
    p = AfterLineEnd(stop, end);
  }
  return count;
}

std::uint32_t Hash(const char* key, std::size_t size) {
  // Byte by byte: a memcpy of a size unknown here is a call for each line.
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < size; ++i) {
    bits |= std::uint32_t{static_cast<unsigned char>(key[i])} << (8 * i);
  }
  return (bits * 0x9E3779B1u) ^ (bits >> 15);
}

// Whether the line at `start` has `size` bytes before its end.
bool HasBytes(const char* start, const char* end, std::size_t size) {
  if (static_cast<std::size_t>(end - start) < size) return false;
  for (std::size_t i = 0; i < size; ++i) {
    if (start[i] == kLf || start[i] == kCr) return false;
  }
  return true;
}

}  // namespace

std::optional<WordIndex> WordIndex::Build(WordList& english, WordList& turkish) {
  english.Open();
  turkish.Open();
  RefuseBrokenImport(english, turkish);
  WordIndex index(english, turkish);
  index.turkish_step_ = kTurkishStep;
  if (const std::optional<LinePlaces> places = LinePlaces::Check(english, turkish)) {
    if (std::optional<std::vector<std::uint64_t>> offsets = places->All()) {
      // Line 0 starts past a byte-order mark, which AtEnd() passes.
      (void)turkish.AtEnd();
      index.turkish_marks_.push_back(turkish.Offset());
      index.turkish_marks_.insert(index.turkish_marks_.end(), offsets->begin(), offsets->end());
      index.turkish_step_ = places->Step();
      index.marks_kept_ = true;
    }
  }
  // The two lists are read at the same time where the processor has a core
  // to spare: the pass over the Turkish one takes as long as all the rest.
  std::exception_ptr turkish_failure;
  auto mark = [&] {
    if (index.marks_kept_) return;
    try {
      index.MarkTurkishLines();
    } catch (...) {
      turkish_failure = std::current_exception();
    }
  };
  std::optional<std::thread> marking;
#if !defined(_WIN32)
  if (!index.marks_kept_ && std::thread::hardware_concurrency() > 1) {
    try {
      marking.emplace(mark);
    } catch (const std::system_error&) {
      // No thread to be had: one after the other.
    }
  }
#endif
  std::exception_ptr english_failure;
  try {
    index.english_ = english.ReadRest();
    if (index.english_.size < kNone) index.FileEnglishLines();
  } catch (...) {
    english_failure = std::current_exception();
  }
  if (marking) {
    marking->join();
  } else if (!english_failure) {
    mark();
  }
  if (english_failure) std::rethrow_exception(english_failure);
  if (turkish_failure) std::rethrow_exception(turkish_failure);
  if (index.english_.size >= kNone) return std::nullopt;
  return index;
}

void WordIndex::FileEnglishLines() {
  const std::string_view data = english_.View();
  const char* const end = data.data() + data.size();
  first_by_byte_.fill(kNone);
  // Lines of the lists this is made for are a few bytes long: one reserve
  // spares growing the starts many times.
  english_starts_.reserve(data.size() / 8 + 1);
  first_by_pair_.assign(std::size_t{1} << 16, kNone);
  ForEachLine(data, [&](const char* start, std::uint64_t number) {
    english_starts_.push_back(static_cast<std::uint32_t>(start - data.data()));
    const auto line = static_cast<std::uint32_t>(number);
    if (!HasBytes(start, end, 1)) return;
    const auto first = static_cast<unsigned char>(start[0]);
    if (first_by_byte_[first] == kNone) first_by_byte_[first] = line;
    if (!HasBytes(start, end, 2)) return;
    const std::size_t pair = first << 8 | static_cast<unsigned char>(start[1]);
    if (first_by_pair_[pair] == kNone) first_by_pair_[pair] = line;
  });
  Fill(by_three_, 3);
  Fill(by_four_, 4);
}

void WordIndex::Fill(Buckets& buckets, std::size_t key_size) const {
  const char* const data = english_.bytes.get();
  const char* const end = data + english_.size;
  buckets.key_size = key_size;
  // About four lines a bucket: the heads stay in the processor's cache while
  // they are made, and few lines are compared at each answer.
  buckets.mask = static_cast<std::uint32_t>(std::bit_ceil(english_starts_.size() / 4 | 1) - 1);
  buckets.heads.assign(std::size_t{buckets.mask} + 1, kNone);
  buckets.next.resize(english_starts_.size());
  // From the last line back, so that each chain comes out in the list's
  // order.
  for (std::size_t line = english_starts_.size(); line-- > 0;) {
    const char* const start = data + english_starts_[line];
    if (!HasBytes(start, end, key_size)) {
      buckets.next[line] = kNone;
      continue;
    }
    std::uint32_t& head = buckets.heads[Hash(start, key_size) & buckets.mask];
    buckets.next[line] = head;
    head = static_cast<std::uint32_t>(line);
  }
}

void WordIndex::MarkTurkishLines() {
  // Past the end of the data every line is empty, and no mark is kept.
  while (!turkish_->AtEnd()) {
    turkish_marks_.push_back(turkish_->Offset());
    turkish_->SkipLines(kTurkishStep);
  }
}

bool WordIndex::Current() const {
  return english_list_->StillTheFileOpened() && turkish_->StillTheFileOpened();
}

bool WordIndex::Begins(std::uint32_t line, std::string_view text) const {
  const std::size_t start = english_starts_[line];
  // The text holds no line end, so it cannot match across one.
  return english_.size - start >= text.size() &&
         std::memcmp(english_.bytes.get() + start, text.data(), text.size()) == 0;
}

std::optional<std::uint32_t> WordIndex::FirstLine(std::string_view text) const {
  std::uint32_t line = kNone;
  if (text.size() == 1) {
    line = first_by_byte_[static_cast<unsigned char>(text[0])];
  } else if (text.size() == 2) {
    line = first_by_pair_[static_cast<unsigned char>(text[0]) << 8 |
                          static_cast<unsigned char>(text[1])];
  } else {
    const Buckets& buckets = text.size() == 3 ? by_three_ : by_four_;
    const std::uint32_t bucket = Hash(text.data(), buckets.key_size) & buckets.mask;
    for (std::uint32_t i = buckets.heads[bucket]; i != kNone; i = buckets.next[i]) {
      if (Begins(i, text)) return i;
    }
  }
  if (line == kNone) return std::nullopt;
  return line;
}

std::string WordIndex::TurkishLine(std::uint32_t number) {
  if (turkish_marks_.empty()) return {};
  // Past the last mark there are fewer lines than a step before the end of
  // the data, where every line is empty.
  const std::uint64_t mark =
      std::min<std::uint64_t>(number / turkish_step_, turkish_marks_.size() - 1);
  const std::uint64_t offset = turkish_marks_[mark];
  if (!marks_kept_ || mark == 0) {
    turkish_->SeekTo(offset);
  } else if (!turkish_->SeekToLineStart(offset)) {
    // A kept place that is no line's start: the list is counted from its
    // first byte, as the scan counts it.
    turkish_->Open();
    turkish_->SkipLines(number);
    return turkish_->ReadLine();
  }
  turkish_->SkipLines(number - mark * turkish_step_);
  return turkish_->ReadLine();
}

std::optional<std::string> WordIndex::LookUp(std::string_view text) {
  if (text.empty() || text.find_first_of(kNotInALine) != std::string_view::npos)
    return std::nullopt;
  const std::optional<std::uint32_t> line = FirstLine(text);
  if (!line) return std::nullopt;
  return TurkishLine(*line);
}

std::size_t WordIndex::MemoryBytes() const {
  auto bytes = [](const std::vector<std::uint32_t>& v) {
    return v.capacity() * sizeof(std::uint32_t);
  };
  return english_.size + bytes(english_starts_) + sizeof first_by_byte_ + bytes(first_by_pair_) +
         bytes(by_three_.heads) + bytes(by_three_.next) + bytes(by_four_.heads) +
         bytes(by_four_.next) + turkish_marks_.capacity() * sizeof(std::uint64_t);
}

}  // namespace vorbix
