/*
 * Makes a randomly named temporary folder and, through TempFolder, works inside it. The
 * constructor notes the old current directory before it switches, and removal goes back there
 * first. The current directory belongs to the whole process, so objects that overlap must end in
 * reverse order.
 */
#include "tests/support/temp_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace vorbix::testing {

// create_directory() makes the folder only when it is not there yet, so the
// folder is the caller's alone (mkdtemp() is POSIX only).
std::filesystem::path MakeTempFolder(std::string_view prefix) {
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate =
        temp / (std::string(prefix) + std::to_string(random()) + std::to_string(random()));
    // An existing folder gives false and another try; a real failure throws.
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
  throw std::runtime_error("cannot create a folder in " + temp.string());
}

TempFolder::TempFolder()
    : path_(MakeTempFolder("vorbix-test-")), previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() { Remove(); }

void TempFolder::Remove() const {
  // Errors are dropped because the destructor, which must not throw, comes through here. After an
  // explicit call it runs again and finds nothing left to remove.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace vorbix::testing
