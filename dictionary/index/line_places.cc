/*
 * Builds and reads back the offsets at which every step-th line of the Turkish list starts.
 * Write() scans that list, then puts down a 72-byte head describing both lists, followed by a
 * 12-byte entry for each offset. Check() compares the head with the lists as they are open and
 * hands back a LinePlaces, whose Before() and All() read entries from the file anew at each call.
 * The head's own check is also the salt of the entries' checks, which ties them to their head.
 */
#include "dictionary/index/line_places.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "dictionary/io_error.h"
#include "dictionary/read_only_file.h"

namespace vorbix {
namespace {

constexpr std::string_view kMagic = "VXPLACE1";
// Magic, step, the English list's size and time, the Turkish list's size,
// time and sample hash, the number of places, the head's check.
constexpr std::size_t kHeadSize = 8 * 9;
// A place and its check.
constexpr std::size_t kEntrySize = 8 + 4;
// How many bytes at each end of the Turkish list the sample hash covers.
constexpr std::size_t kSampleSize = 4096;
constexpr std::uint64_t kMaxStep = std::uint64_t{1} << 20;
constexpr std::int64_t kNanoseconds = 1'000'000'000;

std::uint64_t Mix(std::uint64_t bits) {
  bits ^= bits >> 30;
  bits *= 0xBF58476D1CE4E5B9u;
  bits ^= bits >> 27;
  bits *= 0x94D049BB133111EBu;
  return bits ^ (bits >> 31);
}

std::uint64_t HashBytes(std::string_view bytes, std::uint64_t seed) {
  std::uint64_t hash = seed ^ 0xCBF29CE484222325u;
  for (const char c : bytes) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  }
  return Mix(hash);
}

// The constant keeps an index and an offset of equal value from cancelling out: Mix(5) ^ Mix(5) is
// 0 and would leave the salt alone. Only the low 32 bits are kept, as an entry has 4 bytes for
// them.
std::uint32_t EntryCheck(std::uint64_t salt, std::uint64_t index, std::uint64_t offset) {
  return static_cast<std::uint32_t>(Mix(salt ^ Mix(index) ^ Mix(offset + 0x9E3779B97F4A7C15u)));
}

// Lowest byte first, whatever the processor's own order: 0x0102 in 4 bytes becomes 02 01 00 00.
// Get() must read the same order.
void Put(std::string& out, std::uint64_t value, std::size_t bytes = 8) {
  for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

std::uint64_t Get(const char* in, std::size_t bytes = 8) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    value |= std::uint64_t{static_cast<unsigned char>(in[i])} << (8 * i);
  }
  return value;
}

// The hash of the list's first and last bytes: a change that keeps its size
// and time shows there at least when it is at either end.
std::uint64_t Sample(WordList& list, std::uint64_t size) {
  const std::uint64_t last = size > kSampleSize ? size - kSampleSize : 0;
  return HashBytes(list.FileBytesAt(last, kSampleSize),
                   HashBytes(list.FileBytesAt(0, kSampleSize), size));
}

bool TimesMatch(std::int64_t stored, std::int64_t now) {
  if (stored == now) return true;
  // Division truncates towards zero, so a negative remainder takes one more off to round down:
  // -0.5 s gives 0 - 1 = -1.
  const auto seconds = [](std::int64_t t) { return t / kNanoseconds - (t % kNanoseconds < 0); };
  // Only the list's present time may lack the fraction: a stored 5.3 s matches 5.0 s now, but a
  // stored 5.0 s does not match 5.3 s.
  return now % kNanoseconds == 0 && seconds(stored) == seconds(now);
}

// Whether the file at `path` is made from lists of these identities, and
// its head as it was written.
struct Head {
  std::uint64_t step = 0;
  std::uint64_t english_size = 0;
  std::int64_t english_time = 0;
  std::uint64_t turkish_size = 0;
  std::int64_t turkish_time = 0;
  std::uint64_t sample = 0;
  std::uint64_t count = 0;
};

std::string EncodeHead(const Head& head) {
  std::string out(kMagic);
  Put(out, head.step);
  Put(out, head.english_size);
  Put(out, static_cast<std::uint64_t>(head.english_time));
  Put(out, head.turkish_size);
  Put(out, static_cast<std::uint64_t>(head.turkish_time));
  Put(out, head.sample);
  Put(out, head.count);
  Put(out, HashBytes(out, 0));
  return out;
}

std::optional<Head> DecodeHead(std::string_view bytes) {
  if (bytes.size() != kHeadSize || !bytes.starts_with(kMagic)) return std::nullopt;
  const char* p = bytes.data() + kMagic.size();
  if (Get(bytes.data() + kHeadSize - 8) != HashBytes(bytes.substr(0, kHeadSize - 8), 0)) {
    return std::nullopt;
  }
  Head head;
  head.step = Get(p);
  head.english_size = Get(p + 8);
  head.english_time = static_cast<std::int64_t>(Get(p + 16));
  head.turkish_size = Get(p + 24);
  head.turkish_time = static_cast<std::int64_t>(Get(p + 32));
  head.sample = Get(p + 40);
  head.count = Get(p + 48);
  return head;
}

std::string ReadAt(const std::string& path, std::uint64_t offset, std::size_t size) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(size, '\0');
  // A file that did not open fails here too. A short one gives fewer bytes than asked for, so
  // callers compare the size.
  if (!in.seekg(static_cast<std::streamoff>(offset))) return {};
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

std::string LinePlaces::PathBeside(std::string_view list_path) {
  const std::size_t slash = list_path.find_last_of("/\\");
  std::string path(slash == std::string_view::npos ? std::string_view()
                                                   : list_path.substr(0, slash + 1));
  return path.append(kFileName);
}

std::optional<std::string> LinePlaces::Write(const std::string& english_path,
                                             const std::string& turkish_path, std::uint64_t step) {
  const std::string path = PathBeside(turkish_path);
  // Gone first: whatever happens next, no file made for other lists stays.
  std::remove(path.c_str());
  if (!kKept) return std::nullopt;
  Head head;
  head.step = step;
  std::string entries;
  try {
    WordList english;
    WordList turkish;
    english.Bind(english_path);
    turkish.Bind(turkish_path);
    english.Open();
    turkish.Open();
    // Taken at the opens: a list changed while it is read is newer than
    // this, and the file is not trusted for it.
    const FileIdentity english_id = english.OpenedIdentity();
    const FileIdentity turkish_id = turkish.OpenedIdentity();
    head.english_size = english_id.size;
    head.english_time = english_id.modified;
    head.turkish_size = turkish_id.size;
    head.turkish_time = turkish_id.modified;
    head.sample = Sample(turkish, turkish_id.size);
    std::vector<std::uint64_t> offsets;
    while (true) {
      turkish.SkipLines(step);
      if (turkish.AtEnd()) break;
      offsets.push_back(turkish.Offset());
    }
    head.count = offsets.size();
    // Taken only once the count is set: the count goes into the head's check, and a salt taken
    // sooner would not match on reading.
    const std::uint64_t salt = Get(EncodeHead(head).data() + kHeadSize - 8);
    for (std::uint64_t i = 0; i < head.count; ++i) {
      Put(entries, offsets[i]);
      Put(entries, EntryCheck(salt, i, offsets[i]), 4);
    }
  } catch (const IOError& e) {
    return std::string(e.what());
  }
  // Written beside its final name, so that rename() puts a finished file in place and readers do
  // not meet half of one.
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << EncodeHead(head) << entries;
    // Closed before the test, since buffered bytes may fail to be written only now.
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      return "cannot write " + temp;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return "cannot rename " + temp + " to " + path;
  }
  return std::nullopt;
}

std::optional<LinePlaces> LinePlaces::Check(WordList& english, WordList& turkish) {
  if (!kKept) return std::nullopt;
  std::string path = PathBeside(turkish.Path());
  const std::optional<Head> head = DecodeHead(ReadAt(path, 0, kHeadSize));
  // A step of 0 would be divided by below and in Before().
  if (!head || head->step == 0 || head->step > kMaxStep) return std::nullopt;
  const FileIdentity& english_id = english.OpenedIdentity();
  const FileIdentity& turkish_id = turkish.OpenedIdentity();
  // The count is bounded because each place has `step` more line ends before it, of at least one
  // byte each: 6400 bytes have room for at most 100 places at step 64. This also limits what All()
  // allocates and keeps kept * step_ from overflowing.
  if (head->english_size != english_id.size || head->turkish_size != turkish_id.size ||
      !TimesMatch(head->english_time, english_id.modified) ||
      !TimesMatch(head->turkish_time, turkish_id.modified) ||
      head->count > turkish_id.size / head->step) {
    return std::nullopt;
  }
  if (Sample(turkish, turkish_id.size) != head->sample) return std::nullopt;
  // Encoding the decoded head again yields the same bytes, and so the salt that Write() used.
  const std::uint64_t salt = Get(EncodeHead(*head).data() + kHeadSize - 8);
  return LinePlaces(std::move(path), head->step, head->count, salt);
}

std::optional<LinePlaces::Place> LinePlaces::Before(std::uint64_t line) const {
  const std::uint64_t kept = std::min(line / step_, count_);
  if (kept == 0) return std::nullopt;
  const std::string entry = ReadAt(path_, kHeadSize + (kept - 1) * kEntrySize, kEntrySize);
  if (entry.size() != kEntrySize) return std::nullopt;
  const std::uint64_t offset = Get(entry.data());
  if (Get(entry.data() + 8, 4) != EntryCheck(salt_, kept - 1, offset)) return std::nullopt;
  return Place{kept * step_, offset};
}

std::optional<std::vector<std::uint64_t>> LinePlaces::All() const {
  const std::string entries = ReadAt(path_, kHeadSize, count_ * kEntrySize);
  if (entries.size() != count_ * kEntrySize) return std::nullopt;
  std::vector<std::uint64_t> offsets;
  offsets.reserve(count_);
  for (std::uint64_t i = 0; i < count_; ++i) {
    const char* const entry = entries.data() + i * kEntrySize;
    const std::uint64_t offset = Get(entry);
    // One bad entry spoils them all, since places are numbered by position and a gap would shift
    // those after it. A count of 0 gives an empty vector, not a failure.
    if (Get(entry + 8, 4) != EntryCheck(salt_, i, offset)) return std::nullopt;
    offsets.push_back(offset);
  }
  return offsets;
}

}  // namespace vorbix
