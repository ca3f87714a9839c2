#include "dictionary/word_list.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "dictionary/byte_scan.h"
#include "dictionary/list_format.h"

namespace vorbix {

WordList::WordList(std::size_t buffer_size)
    : chunk_size_(std::max<std::size_t>(buffer_size, 1)),
      // The first fetch gathers enough bytes to recognise a byte-order mark,
      // whatever the chunk size.
      buffer_capacity_(std::max(chunk_size_, kByteOrderMark.size())) {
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
  if (!IsOpen()) throw IOError(io_text::kFileNotOpen);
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
  } while (at_file_start_ && got < kByteOrderMark.size());
  pos_ = begin;
  end_ = begin + got;
  if (at_file_start_) {
    at_file_start_ = false;
    if (got >= kByteOrderMark.size() &&
        std::memcmp(begin, kByteOrderMark.data(), kByteOrderMark.size()) == 0) {
      pos_ += kByteOrderMark.size();
      if (pos_ == end_) return EnsureData();
    }
  }
  return pos_ != end_;
}

bool WordList::ConsumeLine(std::string_view prefix, std::string* out) {
  std::size_t matched = 0;
  bool matching = !prefix.empty();
  while (EnsureData()) {
    const char* const stop = FindLineEnd(pos_, end_);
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

bool WordList::FindInBuffer(std::string_view prefix, std::uint64_t& passed) {
  if (!EnsureData()) return false;
  // The prefix holds no line end nor byte 26, so bytes equal to it are the
  // start of the current line.
  if (static_cast<std::size_t>(end_ - pos_) >= prefix.size() &&
      std::memcmp(pos_, prefix.data(), prefix.size()) == 0) {
    return true;
  }
  const LineScan scan = ScanLines(pos_, end_, prefix);
  passed += scan.line_ends;
  pos_ = scan.stop;
  return scan.found;
}

std::optional<std::uint64_t> WordList::FindLineStartingWith(std::string_view prefix) {
  RequireOpen();
  // Lines never hold these bytes, so a prefix with one of them matches none.
  const bool can_match =
      !prefix.empty() && prefix.find_first_of(kNotInALine) == std::string_view::npos;
  if (!can_match) prefix = {};
  std::uint64_t passed = 0;
  while (true) {
    // Whole buffers of lines are searched at once; the line found, and a
    // line that does not lie whole in the buffer, go through ConsumeLine.
    if (can_match && FindInBuffer(prefix, passed)) {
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
  // Past the end every line is empty: nothing is left to skip.
  while (count > 0 && !AtEnd()) {
    // The lines that lie whole in the buffer are counted at once; a line
    // that does not goes through ConsumeLine.
    const LineSkip skip = SkipLineEnds(pos_, end_, count);
    pos_ = skip.stop;
    count -= skip.line_ends;
    if (skip.line_ends == 0) {
      ConsumeLine({}, nullptr);
      --count;
    }
  }
}

}  // namespace vorbix
