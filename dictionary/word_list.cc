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
  pos_ = end_ = buffer_.get();
  next_lf_ = next_cr_ = next_sub_ = next_lone_cr_ = nullptr;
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
  next_lf_ = next_cr_ = next_sub_ = next_lone_cr_ = nullptr;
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

const char* WordList::LastPlainLineEnd() {
  if (next_lone_cr_ == nullptr || next_lone_cr_ < pos_) next_lone_cr_ = FindLoneCr(pos_, end_);
  const char* const limit = std::min(next_lone_cr_, NextInBuffer(next_sub_, kEndOfData, pos_));
  return FindLastByte(pos_, limit, kLf);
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

bool WordList::FindInBuffer(std::string_view prefix, std::string_view needle,
                            std::uint64_t& passed) {
  if (!EnsureData()) return false;
  const char* const last_end = LastPlainLineEnd();
  if (last_end == nullptr) return false;
  // Up to `last_end` every line ends in LF or CR LF, so a line that begins
  // with the prefix is the one at the current position or follows an LF. The
  // prefix holds no line end, so a hit cannot run into the next line.
  if (static_cast<std::size_t>(end_ - pos_) >= prefix.size() &&
      std::memcmp(pos_, prefix.data(), prefix.size()) == 0) {
    return true;
  }
  // Only hits at or before `last_end` count; searching no further keeps
  // lists with many lone CRs linear.
  const char* const search_end =
      std::min(end_, last_end + static_cast<std::ptrdiff_t>(needle.size()));
  const char* const hit = FindBytes(pos_, search_end, needle);
  if (hit != nullptr && hit <= last_end) {
    const char* const start = hit + 1;
    passed += CountByte(pos_, start, kLf);
    pos_ = start;
    return true;
  }
  passed += CountByte(pos_, last_end + 1, kLf);
  pos_ = last_end + 1;
  return false;
}

std::optional<std::uint64_t> WordList::FindLineStartingWith(std::string_view prefix) {
  RequireOpen();
  // Lines never hold these bytes, so a prefix with one of them matches none.
  const bool can_match =
      !prefix.empty() && prefix.find_first_of("\n\r\x1a") == std::string_view::npos;
  if (!can_match) prefix = {};
  std::string needle;
  if (can_match) needle.append(1, kLf).append(prefix);
  std::uint64_t passed = 0;
  while (true) {
    // Whole buffers of lines that end in LF or CR LF are searched at once;
    // the line found, and any line that needs more care, go through
    // ConsumeLine.
    if (can_match && FindInBuffer(prefix, needle, passed)) {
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
    const char* const last_end = LastPlainLineEnd();
    if (last_end == nullptr) {
      ConsumeLine({}, nullptr);
      --count;
      continue;
    }
    // Up to `last_end` LF alone ends lines: count them all at once, or walk
    // to the last line to skip when it lies in this stretch.
    const std::size_t lines = CountByte(pos_, last_end + 1, kLf);
    if (lines <= count) {
      count -= lines;
      pos_ = last_end + 1;
      continue;
    }
    for (; count > 0; --count) {
      pos_ = static_cast<const char*>(
                 std::memchr(pos_, kLf, static_cast<std::size_t>(last_end + 1 - pos_))) +
             1;
    }
  }
}

}  // namespace vorbix
