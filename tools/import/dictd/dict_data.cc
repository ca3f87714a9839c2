/*
 * Loads dictd data, plain or gzip, from a file or from memory. Both routes share GzipInflater: the
 * pieces go in through Feed() in file order, and one Finish() at the end refuses input that is
 * empty or cut off. What is inflated passes through a scratch buffer, and the part within `keep`
 * is stored. Plain data is just cut at `keep`.
 */
#include "tools/import/dictd/dict_data.h"

#include <zlib.h>
#ifndef _WIN32
#include <sys/types.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/import/files/import_error.h"
#include "tools/import/files/utf8_path.h"

namespace vorbix {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// Inflates gzip members fed to it piece by piece, keeping the first bytes.
class GzipInflater {
 public:
  GzipInflater(std::string_view name, std::uint64_t keep) : name_(name), keep_(keep) {
    // 16 + MAX_WBITS: gzip framing only, with its length and CRC checked.
    if (inflateInit2(&stream_, 16 + MAX_WBITS) != Z_OK) Fail("cannot start zlib");
  }
  ~GzipInflater() { inflateEnd(&stream_); }
  // A copy would hand the same zlib state to inflateEnd() twice.
  GzipInflater(const GzipInflater&) = delete;
  GzipInflater& operator=(const GzipInflater&) = delete;

  void Feed(std::string_view input) {
    if (input.empty()) return;
    started_ = true;
    // The restart waits for more input, so that data ending right after a member leaves
    // member_ended_ true for Finish().
    if (member_ended_) StartNextMember();
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    // Both callers pass at most kChunkSize bytes, which fits uInt.
    stream_.avail_in = static_cast<uInt>(input.size());
    for (;;) {
      stream_.next_out = reinterpret_cast<Bytef*>(scratch_);
      stream_.avail_out = sizeof scratch_;
      const int rc = inflate(&stream_, Z_NO_FLUSH);
      // Taken before the return code is looked at: the call that reports the end of a member can
      // also bring its last bytes, and the next round overwrites the buffer.
      Keep(sizeof scratch_ - stream_.avail_out);
      if (rc == Z_STREAM_END) {
        member_ended_ = true;
        // gzip allows members one after another; anything else after a
        // member fails as the header of the next one.
        if (stream_.avail_in == 0) return;
        // The reset leaves next_in and avail_in alone, so the next member is read from where this
        // one ended.
        StartNextMember();
        continue;
      }
      if (rc == Z_BUF_ERROR) return;  // all input taken, more is needed
      if (rc != Z_OK) {
        Fail(std::string("corrupt compressed data (") +
             (stream_.msg != nullptr ? stream_.msg : "zlib error " + std::to_string(rc)) + ")");
      }
      // A full buffer may mean that zlib holds more output, so the loop goes round again even with
      // no input left.
      if (stream_.avail_in == 0 && stream_.avail_out != 0) return;
    }
  }

  std::string Finish() {
    if (!started_) Fail("empty file, not gzip data");
    if (!member_ended_) Fail("truncated compressed data (the file ends too early)");
    // Moves the data out, so Finish() is called once, as the last step.
    return std::move(kept_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) { throw ImportError(ErrorAt(name_, 0, what)); }

  void StartNextMember() {
    if (inflateReset(&stream_) != Z_OK) Fail("cannot restart zlib");
    member_ended_ = false;
  }

  void Keep(std::size_t produced) {
    // The room cannot go below 0: with keep_ 100 and 90 bytes kept, a piece of 30 adds 10 and
    // later ones add nothing, though they are still inflated and checked.
    const std::uint64_t room = keep_ - std::min<std::uint64_t>(keep_, kept_.size());
    kept_.append(scratch_, static_cast<std::size_t>(std::min<std::uint64_t>(room, produced)));
  }

  std::string name_;
  std::uint64_t keep_;
  z_stream stream_{};
  char scratch_[kChunkSize];
  std::string kept_;
  bool started_ = false;
  bool member_ended_ = false;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno, so it has to be called right after the call that failed, before another can change
// it.
[[noreturn]] void FailErrno(const std::string& path, std::string_view what) {
  throw ImportError(ErrorAt(path, 0, std::string(what) + ": " + std::strerror(errno)));
}

}  // namespace

std::uint64_t SizeOfOpenFile(std::FILE* file) {
#ifdef _WIN32
  const bool at_end = _fseeki64(file, 0, SEEK_END) == 0;
  const std::int64_t size = at_end ? _ftelli64(file) : -1;
#else
  static_assert(sizeof(off_t) == 8, "files over 2 GiB need a 64-bit off_t");
  const bool at_end = fseeko(file, 0, SEEK_END) == 0;
  const std::int64_t size = at_end ? static_cast<std::int64_t>(ftello(file)) : -1;
#endif
  // Done even when the seek failed; it also clears the stream's error flag, which the reader tests
  // later.
  std::rewind(file);
  return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

bool IsCompressedDictName(std::string_view path) {
  return path.ends_with(".dz") || path.ends_with(".gz");
}

std::string ReadDictData(const std::string& path, std::uint64_t keep,
                         const ReadProgress& progress) {
  const File file(OpenFile(path, "rb"));
  if (!file) FailErrno(path, "cannot open");
  const bool compressed = IsCompressedDictName(path);
  const std::uint64_t size = SizeOfOpenFile(file.get());
  // Progress counts bytes of the file, compressed or not. Compressed data is read to its end,
  // plain data to `keep` at most.
  const std::uint64_t total = compressed ? size : std::min(size, keep);

  std::unique_ptr<GzipInflater> inflater;
  if (compressed) inflater = std::make_unique<GzipInflater>(path, keep);
  std::string plain;
  auto chunk = std::make_unique<char[]>(kChunkSize);
  std::uint64_t done = 0;
  for (;;) {
    std::size_t want = kChunkSize;
    // `done` never passes `keep`, as each read asks for no more than the rest, so the difference
    // cannot wrap: a keep of 100000 reads 65536, then 34464, then stops.
    if (!compressed) want = static_cast<std::size_t>(std::min<std::uint64_t>(want, keep - done));
    if (want == 0) break;
    const std::size_t got = std::fread(chunk.get(), 1, want, file.get());
    // fread gives 0 both at the end and on an error; ferror tells them apart.
    if (got == 0) {
      if (std::ferror(file.get())) FailErrno(path, "cannot read");
      break;
    }
    done += got;
    if (compressed) {
      inflater->Feed({chunk.get(), got});
    } else {
      plain.append(chunk.get(), got);
    }
    // The size may be 0 when it could not be told, so the total reported is never less than what
    // has been read.
    if (progress) progress(done, std::max(done, total));
  }
  return compressed ? inflater->Finish() : plain;
}

std::string DecodeDictData(std::string_view bytes, bool compressed, std::uint64_t keep,
                           std::string_view name) {
  if (!compressed) {
    // The smaller value is taken before the cast, so a `keep` too big for size_t is not cut short.
    return std::string(
        bytes.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(keep, bytes.size()))));
  }
  GzipInflater inflater(name, keep);
  // Fed in pieces to keep within Feed()'s limit. Empty input skips the loop and is refused by
  // Finish().
  while (!bytes.empty()) {
    const std::size_t size = std::min(bytes.size(), kChunkSize);
    inflater.Feed(bytes.substr(0, size));
    bytes.remove_prefix(size);
  }
  return inflater.Finish();
}

}  // namespace vorbix
