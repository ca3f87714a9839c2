#ifndef VORBIX_TESTS_SUPPORT_TEMP_FOLDER_H_
#define VORBIX_TESTS_SUPPORT_TEMP_FOLDER_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace vorbix::testing {

// Creates a fresh, empty folder named `prefix` and a random part in the
// system's folder for temporary files, and returns its path.
std::filesystem::path MakeTempFolder(std::string_view prefix);

// A fresh folder that is the current directory for the life of the object,
// removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Leaves the folder and removes it now, for a process that is about to end
  // without running destructors.
  void Remove() const;

  // Writes `bytes` exactly to `name` (relative to the folder), creating the
  // folders on the way.
  void Write(const std::string& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_TEMP_FOLDER_H_
