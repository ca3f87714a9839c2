/*
 * Turns the bytes of a stored layout into a flat list of objects with text properties, and answers
 * typed questions about them. ParseLayout drives a Reader through the records, copies each into
 * the Layout, and hands the finished result to CheckMenus, so a caller gets either a layout that
 * passed the menu rules or an exception. Property values stay text until Number, Flag or List
 * converts them, so a malformed number surfaces when it is asked for, not during parsing.
 */
#include "gui/win32/layout_data.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

namespace vorbix::gui::win32 {
namespace {

constexpr std::string_view kMagic = "VXLAYOUT1\n";

bool StartsObject(std::string_view key) {
  return key == "form" || key == "control" || key == "menuBar" || key == "menu" || key == "command";
}

// A cursor over the caller's bytes. It holds views only, so the name and data must outlive it, and
// position_ never passes the end of the data.
class Reader {
 public:
  Reader(std::string_view name, std::string_view data) : name_(name), data_(data) {}

  bool AtEnd() const { return position_ == data_.size(); }

  std::string_view Take(std::size_t length) {
    // Comparing with what remains, rather than adding length to position_, cannot overflow however
    // large a stored length is.
    if (data_.size() - position_ < length) Fail("cut short");
    const std::string_view taken = data_.substr(position_, length);
    position_ += length;
    return taken;
  }

  std::uint32_t Unsigned(std::size_t bytes) {
    const std::string_view raw = Take(bytes);
    std::uint32_t value = 0;
    // Runs from the last byte to the first, as the lowest byte is stored first: 0x34 0x12 gives
    // 0x12, then 0x1234. The cast to unsigned char keeps bytes from 0x80 up from being
    // sign-extended into the higher bits.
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

// What may list what in a layout's menus (see menu_rules.inc).
struct MenuRule {
  std::string_view type;
  std::string_view called;
  std::string_view may_list;  // types, separated by spaces
  std::string_view listed_called;
  bool each_once;
  bool one_at_most;
};

constexpr MenuRule kMenuRules[] = {
#include "gui/win32/menu_rules.inc"
};

bool IsOneOf(std::string_view type, std::string_view types) {
  while (!types.empty()) {
    const std::size_t space = types.find(' ');
    if (types.substr(0, space) == type) return true;
    // Without a further space this was the last type, and the empty view ends the loop.
    types = space == std::string_view::npos ? std::string_view() : types.substr(space + 1);
  }
  return false;
}

bool IsListable(std::string_view type) {
  return std::any_of(std::begin(kMenuRules), std::end(kMenuRules),
                     [&](const MenuRule& rule) { return IsOneOf(type, rule.may_list); });
}

// Refuses the layout with a message of `parts`.
[[noreturn]] void Refuse(const Reader& reader, std::initializer_list<std::string_view> parts) {
  std::string message;
  for (const std::string_view part : parts) message += part;
  reader.Fail(message);
}

// A layout that breaks the rules is refused before anything is built from
// it.
void CheckMenus(const Reader& reader, const Layout& layout) {
  // Holders are counted in a pass of their own, so a surplus one is reported before any fault in
  // the lists.
  for (const MenuRule& rule : kMenuRules) {
    const auto holders =
        std::count_if(layout.objects.begin(), layout.objects.end(),
                      [&](const LayoutObject& object) { return object.type == rule.type; });
    if (rule.one_at_most && holders > 1) Refuse(reader, {"more than one ", rule.called});
  }
  for (const MenuRule& rule : kMenuRules) {
    for (const LayoutObject& holder : layout.objects) {
      if (holder.type != rule.type) continue;
      const std::string name = holder.Name();
      std::vector<std::string> listed;
      for (const std::string& item : holder.List("items")) {
        // Looked up across the whole layout, so an item may be stored after the menu that lists
        // it.
        const LayoutObject* found = layout.Listed(item);
        if (found == nullptr) {
          Refuse(reader, {rule.called, " ", name, " names no ", rule.listed_called, " ", item});
        }
        if (!IsOneOf(found->type, rule.may_list)) {
          Refuse(reader, {rule.called, " ", name, " holds the ", found->type, " ", item,
                          ", which is not supported"});
        }
        if (rule.each_once && std::find(listed.begin(), listed.end(), item) != listed.end()) {
          Refuse(reader, {rule.called, " ", name, " lists ", item, " twice"});
        }
        listed.push_back(item);
      }
    }
  }
}

}  // namespace

std::string LayoutObject::Name() const {
  // For these two types the value holds a class or kind, so the name is a property.
  if (type == "form" || type == "control") return Text("name");
  return value;
}

std::optional<std::string> LayoutObject::Find(std::string_view key) const {
  // The first match wins if a key is stored twice.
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
  // The whole text must be a number in int's range: "12px" stops at the "p" and throws, as does an
  // empty value. Only a missing key gives the fallback.
  if (error != std::errc() || stop != end || found->empty()) {
    throw std::runtime_error("Control " + Name() + ": " + std::string(key) + " \"" + *found +
                             "\" is not a number");
  }
  return number;
}

bool LayoutObject::Flag(std::string_view key, bool fallback) const {
  // Any number but 0 counts as true; text that is no number throws, as in Number.
  return Number(key, fallback ? 1 : 0) != 0;
}

std::vector<std::string> LayoutObject::List(std::string_view key) const {
  std::vector<std::string> items;
  const std::string text = Text(key);
  std::size_t start = 0;
  // "a\nb" and "a\nb\n" both give two items, since a final line break starts no further one; an
  // empty line in between gives an empty item.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

const LayoutObject* Layout::Listed(const std::string& name) const {
  for (const LayoutObject& object : objects) {
    if (IsListable(object.type) && object.Name() == name) return &object;
  }
  return nullptr;
}

Layout ParseLayout(std::string_view name, std::string_view data) {
  Reader reader(name, data);
  // Taking no more than there is makes data shorter than the magic fail as "no layout" instead of
  // "cut short".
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
  // Layout::Form returns the first object unchecked, so it relies on this test.
  if (layout.objects.empty() || layout.objects.front().type != "form") reader.Fail("no form");
  CheckMenus(reader, layout);
  return layout;
}

}  // namespace vorbix::gui::win32
