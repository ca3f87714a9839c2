/*
 * Gives a fuzz target real files to work on, all in one temporary folder per process. The first
 * use of the folder makes it and registers its removal at exit; later writes reuse the same paths.
 * A failed check aborts, which skips exit handlers and leaves the folder behind.
 */
#include "fuzz/scratch_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace vorbix::fuzz {
namespace {

std::string MakeScratchFolder() {
  std::string base = "/dev/shm";
  if (::access(base.c_str(), W_OK) != 0) base = std::filesystem::temp_directory_path().string();
  std::string pattern = base + "/vorbix-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  // mkdtemp() has replaced the X's in place, so this now names the folder made.
  return pattern;
}

void RemoveScratchFolder() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw out of the exit handler.
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

const std::string& ScratchFolder() {
  // Never destroyed, so that it is still there when the exit handler runs.
  static const std::string* const folder = [] {
    auto* made = new std::string(MakeScratchFolder());
    std::atexit(RemoveScratchFolder);
    return made;
  }();
  return *folder;
}

std::string WriteScratchFile(std::string_view name, std::string_view bytes) {
  // A folder within the name must exist already; open() creates only the file.
  std::string path = ScratchFolder() + "/" + std::string(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Require(fd >= 0, "the scratch file cannot be opened");
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    Require(n > 0, "the scratch file cannot be written");
    // A write may be short: after 4096 of 10000 bytes, 5904 remain for the next turn.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ::close(fd);
  return path;
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "Check failed: %s\n", what);
  std::abort();
}

ScratchLists::ScratchLists(std::string_view english_bytes, std::string_view turkish_bytes,
                           std::size_t english_buffer, std::size_t turkish_buffer)
    : english(english_buffer), turkish(turkish_buffer) {
  // The names are fixed, so a later pair overwrites this one's files.
  english.Bind(WriteScratchFile("english", english_bytes));
  turkish.Bind(WriteScratchFile("turkish", turkish_bytes));
}

}  // namespace vorbix::fuzz
