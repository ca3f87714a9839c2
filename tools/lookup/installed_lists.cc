#include "tools/lookup/installed_lists.h"

#include <filesystem>
#include <system_error>

#include "dictionary/word_lists.h"
#include "tools/command_line/current_folder.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

fs::path Utf8Path(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// `relative` (with `/`) under `folder`, in the system's separators.
std::string InFolder(const std::string& folder, std::string_view relative) {
  fs::path path = (Utf8Path(folder) / Utf8Path(relative)).lexically_normal();
  path.make_preferred();
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

// Anything at `path`, a dangling link too.
bool IsThere(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(Utf8Path(path), error));
}

}  // namespace

std::string InstalledListsFolder() {
  const std::string program_folder = RunningProgramFolder();
  if (program_folder.empty()) return "";
  return InFolder(program_folder, VORBIX_LISTS_FROM_PROGRAM);
}

ListsPlace ChooseListsFolder(bool may_fall_back, const std::string& installed_folder) {
  ListsPlace place;
  place.looked_in = CurrentFolderText();
  if (!may_fall_back || installed_folder.empty() || IsThere("share/english")) return place;
  place.installed = installed_folder;
  place.in_installed =
      IsThere(InFolder(installed_folder, "share/english")) && EnterFolder(installed_folder).empty();
  return place;
}

std::string DescribeListError(const ListsPlace& place, std::string_view path, const IOError& error,
                              bool at_start) {
  std::string text = place.in_installed ? InFolder(place.installed, path) : std::string(path);
  text.append(": ").append(error.what());
  if (error.cause() == IOError::Cause::kHeldByAnotherProgram) {
    return text.append(
        ": the list is open in another of your programs, or an import is replacing it; close "
        "that program, or use -C with other lists");
  }
  if (place.in_installed || place.looked_in.empty()) return text;
  const std::string_view what = error.what();
  if (what == io_text::kInvalidFilename) {
    text.append(": no folder share in ").append(place.looked_in);
  } else if (what == io_text::kFileNotFound) {
    text.append(": not in ").append(InFolder(place.looked_in, "share"));
  } else {
    return text;
  }
  if (!place.installed.empty()) {
    // A build that is not installed has no such folder, which is then not
    // named.
    const std::string installed_share = InFolder(place.installed, "share");
    if (IsThere(installed_share)) {
      text.append(", nor in the installed lists' folder ").append(installed_share);
    } else {
      text.append(", and no lists are installed with this program");
    }
  }
  // Only an English list missing from the start means that the lists are
  // elsewhere; a pair without its Turkish list is one to mend where it is.
  if (at_start && path == kEnglishPath) text.append("; run it where share/ is, or give -C DIR");
  return text;
}

}  // namespace vorbix
