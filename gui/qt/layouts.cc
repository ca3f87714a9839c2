#include "gui/qt/layouts.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace vorbix::gui::qt {
namespace {

// Built on first use, so that registrations from static objects in any
// order find it ready.
std::map<std::string, LayoutSetup, std::less<>>& Layouts() {
  static std::map<std::string, LayoutSetup, std::less<>> layouts;
  return layouts;
}

}  // namespace

LayoutRegistration::LayoutRegistration(const char* name, LayoutSetup setup) {
  // Two .ui files of one class would make the window depend on the order
  // of static construction: refuse the build's result outright.
  if (!Layouts().emplace(name, setup).second) {
    std::fprintf(stderr, "Two layouts are named %s\n", name);
    std::abort();
  }
}

LayoutSetup FindLayout(std::string_view name) {
  const auto found = Layouts().find(name);
  return found == Layouts().end() ? nullptr : found->second;
}

}  // namespace vorbix::gui::qt
