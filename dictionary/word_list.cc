#include "dictionary/word_list.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "dictionary/byte_scan.h"

namespace vorbix {
namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';
constexpr char kEndOfData = '\x1a';
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr std::size_t kByteOrderMarkSize = 3;

}  // namespace

WordList::WordList(std::size_t buffer_size)
    : chunk_size_(std::max<std::size_t>(buffer_size, 1)),
      // The first fetch gathers enough bytes to recognise a byte-order mark,
      // whatever the chunk size.
      buffer_capacity_(std::max(chunk_size_, kByteOrderMarkSize)) {
  buffer_ = std::make_unique<char[]>(buffer_capacity_);
}

WordList::~WordList() = default;

void WordList::Bind(std::string path) {
  if (IsOpen()) Close();
  path_ = std::move(path);
  bound_ = true;
}

void WordList::Open() {
  if (IsOpen()) Close();
  if (!bound_) throw IOError("File not assigned");
  file_.Open(path_);
  // An empty buffer: the first read fills it and finds its line ends afresh.
  pos_ = end_ = buffer_.get();
  at_file_start_ = true;
}

void WordList::Close() {
  RequireOpen();
  file_.Close();
  pos_ = end_ = buffer_.get();
}

void WordList::RequireOpen() const {
  if (!IsOpen()) throw IOError("File not open");
}

bool WordList::EnsureData() {
  if (pos_ != end_) return true;
  char* const begin = buffer_.get();
  const std::size_t wanted = at_file_start_ ? buffer_capacity_ : chunk_size_;
  std::size_t got = 0;
  // At the start of the file keep reading until a byte-order mark can be
  // told apart; elsewhere one read is enough.
  do {
    const std::size_t n = file_.Read(begin + got, wanted - got);
    if (n == 0) break;
    got += n;
  } while (at_file_start_ && got < kByteOrderMarkSize);
  pos_ = begin;
  end_ = begin + got;
  next_lf_ = next_cr_ = next_sub_ = nullptr;
  if (at_file_start_) {
    at_file_start_ = false;
    if (got >= kByteOrderMarkSize && std::memcmp(begin, kByteOrderMark, kByteOrderMarkSize) == 0) {
      pos_ += kByteOrderMarkSize;
      if (pos_ == end_) return EnsureData();
    }
  }
  return pos_ != end_;
}

const char* WordList::NextInBuffer(const char*& cached, char byte, const char* from) const {
  if (cached == nullptr || cached < from) {
    const void* hit = std::memchr(from, byte, static_cast<std::size_t>(end_ - from));
    cached = hit != nullptr ? static_cast<const char*>(hit) : end_;
  }
  return cached;
}

const char* WordList::FindLineEnd(const char* from) {
  return std::min({NextInBuffer(next_lf_, kLf, from), NextInBuffer(next_cr_, kCr, from),
                   NextInBuffer(next_sub_, kEndOfData, from)});
}

const char* WordList::ScanLimit() {
  const char* const limit = NextInBuffer(next_sub_, kEndOfData, pos_);
  if (limit == end_ && limit != pos_ && end_[-1] == kCr) return end_ - 1;
  return limit;
}

const char* WordList::LastLineEnd() {
  const char* const limit = ScanLimit();
  const char* const lf = FindLastByte(pos_, limit, kLf);
  // Without a CR in the stretch, only LF ends lines there.
  if (NextInBuffer(next_cr_, kCr, pos_) >= limit) return lf;
  const char* const cr = FindLastByte(pos_, limit, kCr);
  return lf == nullptr ? cr : std::max(lf, cr);
}

bool WordList::ConsumeLine(std::string_view prefix, std::string* out) {
  std::size_t matched = 0;
  bool matching = !prefix.empty();
  while (EnsureData()) {
    const char* const stop = FindLineEnd(pos_);
    const std::size_t size = static_cast<std::size_t>(stop - pos_);
    if (matching && matched < prefix.size()) {
      const std::size_t count = std::min(size, prefix.size() - matched);
      matching = std::memcmp(pos_, prefix.data() + matched, count) == 0;
      matched += count;
    }
    if (out != nullptr) out->append(pos_, size);
    pos_ = stop;
    if (stop != end_) break;
  }
  ConsumeLineEnd();
  return matching && matched == prefix.size();
}

void WordList::ConsumeLineEnd() {
  if (!EnsureData()) return;
  if (*pos_ == kLf) {
    ++pos_;
  } else if (*pos_ == kCr) {
    ++pos_;
    if (EnsureData() && *pos_ == kLf) ++pos_;
  }
}

std::string WordList::ReadLine() {
  RequireOpen();
  std::string line;
  ConsumeLine({}, &line);
  return line;
}

bool WordList::AtEnd() {
  RequireOpen();
  return !EnsureData() || *pos_ == kEndOfData;
}

bool WordList::FindInBuffer(std::string_view prefix, const std::string (&needles)[2],
                            std::uint64_t& passed) {
  if (!EnsureData()) return false;
  const char* const last_end = LastLineEnd();
  if (last_end == nullptr) return false;
  // Up to `last_end` the lines lie whole in the buffer: a line that begins
  // with the prefix is the one at the current place, or follows an LF or a
  // CR (which, followed by the prefix, cannot be the first half of a CR LF).
  // The prefix holds no line end, so a hit cannot run into the next line.
  if (static_cast<std::size_t>(end_ - pos_) >= prefix.size() &&
      std::memcmp(pos_, prefix.data(), prefix.size()) == 0) {
    return true;
  }
  // Only hits at or before `last_end` count; searching no further keeps the
  // scan linear however often it stops short of the buffer's end.
  const char* const search_end =
      std::min(end_, last_end + static_cast<std::ptrdiff_t>(needles[0].size()));
  const char* hit = FindBytes(pos_, search_end, needles[0]);
  if (NextInBuffer(next_cr_, kCr, pos_) <= last_end) {
    const char* const after_cr = FindBytes(pos_, hit != nullptr ? hit : search_end, needles[1]);
    if (after_cr != nullptr) hit = after_cr;
  }
  if (hit != nullptr && hit <= last_end) {
    passed += CountLineEnds(pos_, hit + 1);
    pos_ = hit + 1;
    return true;
  }
  passed += CountLineEnds(pos_, last_end + 1);
  pos_ = last_end + 1;
  return false;
}

std::optional<std::uint64_t> WordList::FindLineStartingWith(std::string_view prefix) {
  RequireOpen();
  // Lines never hold these bytes, so a prefix with one of them matches none.
  const bool can_match =
      !prefix.empty() && prefix.find_first_of("\n\r\x1a") == std::string_view::npos;
  if (!can_match) prefix = {};
  std::string needles[2];
  if (can_match) {
    needles[0].append(1, kLf).append(prefix);
    needles[1].append(1, kCr).append(prefix);
  }
  std::uint64_t passed = 0;
  while (true) {
    // Whole buffers of lines are searched at once; the line found, and a
    // line that does not lie whole in the buffer, go through ConsumeLine.
    if (can_match && FindInBuffer(prefix, needles, passed)) {
      ConsumeLine({}, nullptr);
      return passed;
    }
    if (ConsumeLine(prefix, nullptr)) return passed;
    ++passed;
    if (AtEnd()) return std::nullopt;
  }
}

void WordList::SkipLines(std::uint64_t count) {
  RequireOpen();
  while (count > 0) {
    if (AtEnd()) return;  // Past the end every line is empty: nothing to skip.
    // The lines that lie whole in the buffer are counted at once; a line
    // that does not, and the last ones to skip, go through ConsumeLine.
    if (const char* const last_end = LastLineEnd()) {
      const std::size_t lines = CountLineEnds(pos_, last_end + 1);
      if (lines > count) break;
      count -= lines;
      pos_ = last_end + 1;
    } else {
      ConsumeLine({}, nullptr);
      --count;
    }
  }
  for (; count > 0; --count) ConsumeLine({}, nullptr);
}

}  // namespace vorbix
