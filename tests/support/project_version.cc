#include "tests/support/project_version.h"

#include <algorithm>
#include <regex>

#include "tests/support/file_contents.h"

namespace vorbix::testing {

std::string VersionInCMakeLists() {
  const std::string text = ReadFile(VORBIX_CMAKE_LISTS);
  std::smatch match;
  static const std::regex kProject(R"(\bproject\(\s*vorbix\s+VERSION\s+([0-9.]+)[\s)])");
  return std::regex_search(text, match, kProject) ? match[1].str() : std::string();
}

std::string InFourNumbers(std::string version) {
  while (std::count(version.begin(), version.end(), '.') < 3) version += ".0";
  return version;
}

}  // namespace vorbix::testing
