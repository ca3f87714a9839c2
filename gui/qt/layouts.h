#ifndef VORBIX_GUI_QT_LAYOUTS_H_
#define VORBIX_GUI_QT_LAYOUTS_H_

#include <QMainWindow>
#include <string_view>

namespace vorbix::gui::qt {

// Builds a layout into `window`: the setupUi() that uic makes of a .ui file.
using LayoutSetup = void (*)(QMainWindow* window);

// Makes `setup` the layout named `name` (the .ui's class in capitals). One
// static object for each .ui file, made by vorbix_add_layouts()
// (layouts.cmake), registers it before main() runs.
class LayoutRegistration {
 public:
  LayoutRegistration(const char* name, LayoutSetup setup);
};

// The layout named `name`, or null when the program carries none.
LayoutSetup FindLayout(std::string_view name);

}  // namespace vorbix::gui::qt

#endif  // VORBIX_GUI_QT_LAYOUTS_H_
