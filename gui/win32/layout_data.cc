#include "gui/win32/layout_data.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace vorbix::gui::win32 {
namespace {

constexpr std::string_view kMagic = "VXLAYOUT1\n";

bool StartsObject(std::string_view key) {
  return key == "form" || key == "control" || key == "menuBar" || key == "menu" || key == "command";
}

class Reader {
 public:
  Reader(std::string_view name, std::string_view data) : name_(name), data_(data) {}

  bool AtEnd() const { return position_ == data_.size(); }

  std::string_view Take(std::size_t length) {
    if (data_.size() - position_ < length) Fail("cut short");
    const std::string_view taken = data_.substr(position_, length);
    position_ += length;
    return taken;
  }

  std::uint32_t Unsigned(std::size_t bytes) {
    const std::string_view raw = Take(bytes);
    std::uint32_t value = 0;
    for (std::size_t i = bytes; i-- > 0;) {
      value = (value << 8) | static_cast<unsigned char>(raw[i]);
    }
    return value;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("Layout " + std::string(name_) + " is damaged: " + what);
  }

 private:
  std::string_view name_;
  std::string_view data_;
  std::size_t position_ = 0;
};

const LayoutObject* FindMenuOrCommand(const Layout& layout, const std::string& name) {
  for (const LayoutObject& object : layout.objects) {
    if ((object.type == "menu" || object.type == "command") && object.Name() == name) {
      return &object;
    }
  }
  return nullptr;
}

// The menus as the windows can build them: one bar at most, which lists menus
// and commands, each once; a menu lists commands only. A layout that breaks
// this (a menu in a menu, two menus that hold each other, a separator, a
// command that is not there) is refused before anything is built from it.
void CheckMenus(const Reader& reader, const Layout& layout) {
  const LayoutObject* bar = nullptr;
  for (const LayoutObject& object : layout.objects) {
    if (object.type == "menuBar") {
      if (bar != nullptr) reader.Fail("more than one menu bar");
      bar = &object;
    }
  }
  if (bar == nullptr) return;
  std::vector<std::string> listed;
  for (const std::string& item : bar->List("items")) {
    if (FindMenuOrCommand(layout, item) == nullptr) {
      reader.Fail("menu bar " + bar->Name() + " names no menu or command " + item);
    }
    if (std::find(listed.begin(), listed.end(), item) != listed.end()) {
      reader.Fail("menu bar " + bar->Name() + " lists " + item + " twice");
    }
    listed.push_back(item);
  }
  for (const LayoutObject& menu : layout.objects) {
    if (menu.type != "menu") continue;
    for (const std::string& item : menu.List("items")) {
      const LayoutObject* found = FindMenuOrCommand(layout, item);
      if (found == nullptr) reader.Fail("menu " + menu.Name() + " names no command " + item);
      if (found->type == "menu") {
        reader.Fail("menu " + menu.Name() + " holds the menu " + item + ", which is not supported");
      }
    }
  }
}

}  // namespace

std::string LayoutObject::Name() const {
  if (type == "form" || type == "control") return Text("name");
  return value;
}

std::optional<std::string> LayoutObject::Find(std::string_view key) const {
  for (const auto& [k, v] : properties) {
    if (k == key) return v;
  }
  return std::nullopt;
}

std::string LayoutObject::Text(std::string_view key, std::string_view fallback) const {
  std::optional<std::string> found = Find(key);
  return found ? *found : std::string(fallback);
}

int LayoutObject::Number(std::string_view key, int fallback) const {
  const std::optional<std::string> found = Find(key);
  if (!found) return fallback;
  int number = 0;
  const char* end = found->data() + found->size();
  const auto [stop, error] = std::from_chars(found->data(), end, number);
  if (error != std::errc() || stop != end || found->empty()) {
    throw std::runtime_error("Control " + Name() + ": " + std::string(key) + " \"" + *found +
                             "\" is not a number");
  }
  return number;
}

bool LayoutObject::Flag(std::string_view key, bool fallback) const {
  return Number(key, fallback ? 1 : 0) != 0;
}

std::vector<std::string> LayoutObject::List(std::string_view key) const {
  std::vector<std::string> items;
  const std::string text = Text(key);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

Layout ParseLayout(std::string_view name, std::string_view data) {
  Reader reader(name, data);
  if (reader.Take(std::min(data.size(), kMagic.size())) != kMagic) reader.Fail("no layout");
  Layout layout;
  while (!reader.AtEnd()) {
    const std::string key(reader.Take(reader.Unsigned(2)));
    std::string value(reader.Take(reader.Unsigned(4)));
    if (StartsObject(key)) {
      layout.objects.push_back({key, std::move(value), {}});
    } else if (layout.objects.empty()) {
      reader.Fail("property " + key + " before any object");
    } else {
      layout.objects.back().properties.emplace_back(key, std::move(value));
    }
  }
  if (layout.objects.empty() || layout.objects.front().type != "form") reader.Fail("no form");
  CheckMenus(reader, layout);
  return layout;
}

}  // namespace vorbix::gui::win32
