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
  file_offset_ = 0;
  fetch_size_ = chunk_size_;
  opened_ = file_.Identity();
}

bool WordList::StillTheFileOpened() const {
  return IsOpen() && ReadOnlyFile::IdentityOf(path_) == opened_;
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
  const std::size_t wanted = at_file_start_ ? buffer_capacity_ : fetch_size_;
  fetch_size_ = std::min(chunk_size_, fetch_size_ * 2);
  std::size_t got = 0;
  // At the start of the file keep reading until a byte-order mark can be
  // told apart; elsewhere one read is enough.
  do {
    const std::size_t n = file_.Read(begin + got, wanted - got);
    if (n == 0) break;
    got += n;
  } while (at_file_start_ && got < kByteOrderMark.size());
  file_offset_ += got;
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

void WordList::SeekTo(std::uint64_t offset) {
  RequireOpen();
  file_.Seek(offset);
  file_offset_ = offset;
  pos_ = end_ = buffer_.get();
  at_file_start_ = false;
  fetch_size_ = std::min<std::size_t>(chunk_size_, 4096);
}

bool WordList::SeekToLineStart(std::uint64_t offset) {
  if (offset == 0) return false;
  SeekTo(offset - 1);
  if (!EnsureData()) return false;
  const char before = *pos_++;
  if (before == kLf) return true;
  if (before != kCr) return false;
  return !EnsureData() || *pos_ != kLf;
}

std::string WordList::FileBytesAt(std::uint64_t offset, std::size_t size) {
  RequireOpen();
  std::string bytes(size, '\0');
  file_.Seek(offset);
  std::size_t got = 0;
  while (got < size) {
    const std::size_t n = file_.Read(bytes.data() + got, size - got);
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  // The buffer still holds what was read before: the file goes on after it.
  file_.Seek(file_offset_);
  return bytes;
}

WordList::Rest WordList::ReadRest() {
  RequireOpen();
  Rest rest;
  if (!EnsureData()) return rest;
  const std::uint64_t start = Offset();
  std::size_t capacity = static_cast<std::size_t>(end_ - pos_);
  if (const std::uint64_t size = file_.Size(); size > capacity && size < SIZE_MAX / 2) {
    capacity = static_cast<std::size_t>(size);
  }
  rest.bytes = std::unique_ptr<char[]>(new char[capacity]);
  // What the buffer holds, then straight from the file into the block.
  rest.size = static_cast<std::size_t>(end_ - pos_);
  std::memcpy(rest.bytes.get(), pos_, rest.size);
  pos_ = end_ = buffer_.get();
  std::size_t checked = 0;
  while (true) {
    if (const void* stop =
            std::memchr(rest.bytes.get() + checked, kEndOfData, rest.size - checked)) {
      rest.size = static_cast<std::size_t>(static_cast<const char*>(stop) - rest.bytes.get());
      // Byte 26 is never consumed: it stays next.
      buffer_[0] = kEndOfData;
      pos_ = buffer_.get();
      end_ = pos_ + 1;
      file_offset_ = start + rest.size + 1;
      return rest;
    }
    checked = rest.size;
    if (rest.size < capacity) {
      const std::size_t n = file_.Read(rest.bytes.get() + rest.size, capacity - rest.size);
      if (n == 0) return rest;
      file_offset_ += n;
      rest.size += n;
      continue;
    }
    // The block is full: the file is longer than it was, or ends here.
    const std::size_t n = file_.Read(buffer_.get(), chunk_size_);
    if (n == 0) return rest;
    file_offset_ += n;
    capacity = std::max(rest.size + n, capacity + capacity / 2);
    auto larger = std::unique_ptr<char[]>(new char[capacity]);
    std::memcpy(larger.get(), rest.bytes.get(), rest.size);
    std::memcpy(larger.get() + rest.size, buffer_.get(), n);
    rest.bytes = std::move(larger);
    rest.size += n;
  }
}

}  // namespace vorbix
