#ifndef VORBIX_GUI_WIN32_LAYOUT_DATA_H_
#define VORBIX_GUI_WIN32_LAYOUT_DATA_H_

// The stored layout of a window as gui/win32/layout_gen.py writes it from a
// .ui file: "VXLAYOUT1\n", then records, each a key (u16 little-endian
// length, ASCII) and a value (u32 little-endian length, bytes; text is
// UTF-8, numbers in decimal, flags "0" or "1"). A record whose key is
// "form", "control", "menuBar", "menu" or "command" starts a new object; the
// records after it, up to the next such key, are that object's properties.
//
// Kept free of <windows.h> so that the layouts can be checked on any
// platform.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorbix::gui::win32 {

struct LayoutObject {
  std::string type;   // "form", "control", "menuBar", "menu" or "command"
  std::string value;  // the form's class, the control's kind, else the name
  std::vector<std::pair<std::string, std::string>> properties;

  // The object's name ("Edit1").
  std::string Name() const;
  std::optional<std::string> Find(std::string_view key) const;
  // The property `key`, or `fallback` when it is not stored.
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  // A number; throws std::runtime_error when it is stored but not a number.
  int Number(std::string_view key, int fallback = 0) const;
  bool Flag(std::string_view key, bool fallback = false) const;
  // A list stored one item a line ("items").
  std::vector<std::string> List(std::string_view key) const;
};

struct Layout {
  std::vector<LayoutObject> objects;

  const LayoutObject& Form() const { return objects.front(); }
  // The menu or command that a menu's "items" name, or null when there is
  // none.
  const LayoutObject* Listed(const std::string& name) const;
};

// Reads a stored layout; throws std::runtime_error naming `name` when the
// data are not one, or when its menus break the rules in menu_rules.inc:
// one menu bar at most, listing menus and commands that the layout holds,
// each once, and menus that list only commands.
Layout ParseLayout(std::string_view name, std::string_view data);

}  // namespace vorbix::gui::win32

#endif  // VORBIX_GUI_WIN32_LAYOUT_DATA_H_
