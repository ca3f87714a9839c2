/*
 * Derives a title from an executable's path by cutting text alone.
 */
#include "gui/application_title.h"

namespace vorbix::gui {

std::string TitleFromExecutablePath(std::string_view executable_path) {
  std::string_view name = executable_path;
  const std::size_t folder_end = name.find_last_of("/\\");
  if (folder_end != std::string_view::npos) name.remove_prefix(folder_end + 1);
  // Sought after the folder is cut: `/opt/a.b/tool.v2.exe` gives `tool.v2`, and `.tool` an empty
  // title.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace vorbix::gui
