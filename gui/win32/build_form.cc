// Builds a form from its stored layout: the window, its controls and its
// menu, each with the values that the layout's .ui file gives.
#include "gui/win32/native.h"
// windows.h, from native.h, must come first.
#include <oleacc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "gui/backend.h"
#include "gui/win32/display_scale.h"
#include "gui/win32/layout_data.h"
#include "gui/win32/window_class.h"

namespace vorbix::gui {
namespace {

using win32::Layout;
using win32::LayoutObject;
using Kind = Component::Native::Kind;

// Control identifiers start above IDOK, IDCANCEL and the other dialog
// identifiers, so that no command is mistaken for one of those.
constexpr UINT kFirstId = 100;

std::string_view StoredLayout(const std::string& name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource =
      FindResourceW(module, WidenReplacing(name).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (resource == nullptr) throw std::runtime_error("No stored layout " + name);
  HGLOBAL loaded = LoadResource(module, resource);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw std::runtime_error("The stored layout " + name + " cannot be read");
  return {static_cast<const char*>(data), SizeofResource(module, resource)};
}

[[noreturn]] void Unsupported(const LayoutObject& object, std::string_view what,
                              const std::string& value) {
  throw std::runtime_error("Control " + object.Name() + ": unknown " + std::string(what) + " \"" +
                           value + "\"");
}

struct ControlClass {
  const wchar_t* window_class;
  DWORD style;
  DWORD ex_style;
  Kind kind;
  bool takes_focus;  // by default, when the layout names no focus policy
};

ControlClass ClassOf(const LayoutObject& object) {
  const std::string& kind = object.value;
  if (kind == "Label") {
    const DWORD wrap = object.Flag("wordWrap") ? SS_LEFT : SS_LEFTNOWORDWRAP;
    return {L"STATIC", wrap | SS_NOPREFIX, 0, Kind::kLabel, false};
  }
  if (kind == "Image") return {L"STATIC", SS_OWNERDRAW, 0, Kind::kImage, false};
  if (kind == "Edit") {
    DWORD style = ES_AUTOHSCROLL;
    if (object.Flag("readOnly")) style |= ES_READONLY;
    return {L"EDIT", style, WS_EX_CLIENTEDGE, Kind::kEdit, true};
  }
  if (kind == "Memo") {
    DWORD style = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    if (object.Flag("verticalScrollBar")) style |= WS_VSCROLL;
    if (object.Flag("horizontalScrollBar")) style |= WS_HSCROLL;
    if (!object.Flag("wordWrap")) style |= ES_AUTOHSCROLL;
    if (object.Flag("readOnly")) style |= ES_READONLY;
    return {L"EDIT", style, WS_EX_CLIENTEDGE, Kind::kMemo, true};
  }
  if (kind == "BitBtn") {
    const DWORD style = object.Flag("default") ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    return {L"BUTTON", style, 0, Kind::kBitBtn, true};
  }
  Unsupported(object, "kind of control", kind);
}

// A caption as it is read out: "&&" is an ampersand, a lone "&" only marks
// the key that goes with it.
std::string WithoutMnemonic(const std::string& caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && ++i == caption.size()) break;
    text += caption[i];
  }
  return text;
}

bool TakesFocus(const LayoutObject& object, bool by_default) {
  const std::string focus = object.Text("focus", by_default ? "tab" : "none");
  if (focus == "tab") return true;
  if (focus == "none" || focus == "click") return false;
  Unsupported(object, "focus", focus);
}

std::unique_ptr<Component> MakeControl(Form& form, const LayoutObject& object, UINT id) {
  const ControlClass control = ClassOf(object);
  const bool tab_stop = TakesFocus(object, control.takes_focus);
  const std::string caption = object.Text(control.kind == Kind::kEdit ? "text" : "caption");
  HWND window = CreateWindowExW(
      control.ex_style, control.window_class, WidenReplacing(caption).c_str(),
      WS_CHILD | WS_VISIBLE | control.style | (tab_stop ? WS_TABSTOP : 0), object.Number("left"),
      object.Number("top"), object.Number("width"), object.Number("height"),
      form.GetNative().window, win32::FromInteger<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr)
    throw std::runtime_error("Control " + object.Name() + " cannot be created");

  auto native = std::make_unique<Component::Native>();
  native->kind = control.kind;
  native->window = window;
  native->command_id = id;
  // Places, sizes and fonts follow once the window's DPI is known.
  native->layout_bounds = {object.Number("left"), object.Number("top"), object.Number("width"),
                           object.Number("height")};
  native->bold = object.Flag("bold");

  const std::string& name = object.Name();
  switch (control.kind) {
    case Kind::kLabel:
      return std::make_unique<Label>(form, name, std::move(native));
    case Kind::kEdit: {
      const int limit = object.Number("maxLength", 0);
      // The largest limit the control knows means none.
      SendMessageW(window, EM_SETLIMITTEXT, limit <= 0 || limit >= 0x7FFFFFFE ? 0 : limit, 0);
      return std::make_unique<Edit>(form, name, std::move(native));
    }
    case Kind::kMemo:
      SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
      native->tab_changes_focus = object.Flag("tabChangesFocus");
      return std::make_unique<Memo>(form, name, std::move(native));
    case Kind::kBitBtn: {
      native->is_default = object.Flag("default");
      native->modal_result = object.Number("modalResult", kModalNone);
      const std::string kind = object.Text("kind");
      if (kind == "ok") {
        native->button_kind = BitBtn::Kind::kOk;  // its glyph comes with the DPI
      } else if (!kind.empty()) {
        Unsupported(object, "kind", kind);
      }
      return std::make_unique<BitBtn>(form, name, std::move(native));
    }
    case Kind::kImage: {
      if (object.Flag("stretch")) Unsupported(object, "picture scaling", "stretch");
      const std::optional<std::string> picture = object.Find("picture");
      if (picture) {
        // The file where the stored layout holds it, in the program's own
        // resources, which stay as long as it runs: no copy for each Image.
        // It is decoded once the window's DPI is known, while the form is
        // built, so that a picture that cannot be read fails the build.
        const std::string_view stored = StoredLayout(form.LayoutName());
        const std::size_t at = stored.find(*picture);
        if (at == std::string_view::npos) {
          throw std::runtime_error("Control " + name + ": the picture is not in the stored layout");
        }
        native->picture_file = stored.substr(at, picture->size());
      }
      return std::make_unique<Image>(form, name, std::move(native));
    }
    default:
      break;
  }
  Unsupported(object, "kind of control", object.value);
}

// A menu that is destroyed with everything in it unless it is released.
struct MenuDeleter {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

// The menu and everything in it, with the layout's captions. The layout's
// reader has made sure that the menus keep the rules of menu_rules.inc:
// every item is there, and only the bar holds menus, so this goes one level
// deep at most.
HMENU BuildMenu(const Layout& layout, const LayoutObject& menu,
                const std::map<std::string, UINT>& command_ids, bool bar) {
  OwnedMenu handle(bar ? CreateMenu() : CreatePopupMenu());
  if (handle == nullptr) throw std::runtime_error("Menu " + menu.Name() + " cannot be created");
  for (const std::string& item : menu.List("items")) {
    const LayoutObject* found = layout.Listed(item);
    const std::wstring caption = WidenReplacing(found->Text("caption"));
    if (found->type == "command") {
      if (!AppendMenuW(handle.get(), MF_STRING, command_ids.at(item), caption.c_str())) {
        throw std::runtime_error("Menu " + menu.Name() + ": " + item + " cannot be added");
      }
    } else {
      OwnedMenu sub(BuildMenu(layout, *found, command_ids, false));
      if (!AppendMenuW(handle.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(sub.get()),
                       caption.c_str())) {
        throw std::runtime_error("Menu " + menu.Name() + ": " + item + " cannot be added");
      }
      static_cast<void>(sub.release());  // destroyed with its menu from now on
    }
  }
  return handle.release();
}

}  // namespace

void Backend::BuildForm(Form& form) {
  Application& application = form.Owner();
  const Layout layout = win32::ParseLayout(form.LayoutName(), StoredLayout(form.LayoutName()));
  const LayoutObject& stored = layout.Form();

  DWORD style = 0;
  DWORD ex_style = 0;
  const std::string border = stored.Text("borderStyle", "sizeable");
  if (border == "sizeToolWin") {
    // The narrow caption with a close box only, and a sizing border.
    style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    ex_style = WS_EX_TOOLWINDOW;
  } else if (border == "sizeable") {
    style = WS_OVERLAPPEDWINDOW;
  } else {
    throw std::runtime_error("Window " + stored.Name() + ": unknown borderStyle \"" + border +
                             "\"");
  }
  style |= WS_CLIPCHILDREN;
  const std::string position = stored.Text("position", "designed");
  if (position != "designed" && position != "desktopCenter") {
    throw std::runtime_error("Window " + stored.Name() + ": unknown position \"" + position + "\"");
  }
  form.native_->centred_on_desktop = position == "desktopCenter";

  // The first form becomes the main form: it stands for the program on the
  // taskbar, and the later ones belong to it, as dialogs of the program.
  HWND owner = nullptr;
  if (application.MainForm() == nullptr) {
    ex_style |= WS_EX_APPWINDOW;
  } else {
    owner = application.MainForm()->GetNative().window;
  }

  const auto bar = std::find_if(layout.objects.begin(), layout.objects.end(),
                                [](const LayoutObject& o) { return o.type == "menuBar"; });
  const bool has_menu = bar != layout.objects.end();
  const int client_width = stored.Number("clientWidth", stored.Number("width"));
  const int client_height = stored.Number("clientHeight", stored.Number("height"));
  HWND window =
      CreateWindowExW(ex_style, win32::kFormClass, WidenReplacing(stored.Text("caption")).c_str(),
                      style, stored.Number("left"), stored.Number("top"), client_width,
                      client_height, owner, nullptr, GetModuleHandleW(nullptr), &form);
  if (window == nullptr) {
    throw std::runtime_error("Window " + stored.Name() + " cannot be created");
  }
  // The layout's sizes are at 96 DPI; the window shows them at its own.
  const int dpi = win32::WindowDpi(window);
  const int scaled_width = win32::Scaled(client_width, dpi);
  const int scaled_height = win32::Scaled(client_height, dpi);
  RECT frame{0, 0, scaled_width, scaled_height};
  win32::AdjustFrame(frame, style, has_menu, ex_style, dpi);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  // Controls, in the layout's order; menu commands get identifiers too.
  UINT next_id = kFirstId;
  std::map<std::string, UINT> command_ids;
  std::vector<std::pair<int, HWND>> tab_stops;
  for (const LayoutObject& object : layout.objects) {
    if (object.type == "control") {
      const UINT id = next_id++;
      std::unique_ptr<Component> control = MakeControl(form, object, id);
      HWND control_window = control->GetNative().window;
      if ((GetWindowLongW(control_window, GWL_STYLE) & WS_TABSTOP) != 0) {
        tab_stops.emplace_back(object.Number("tabOrder", 1 << 20), control_window);
      }
      form.components_.push_back(std::move(control));
    } else if (object.type == "menuBar" || object.type == "menu" || object.type == "command") {
      auto native = std::make_unique<Component::Native>();
      native->caption = object.Text("caption");
      if (object.type == "menuBar") {
        form.components_.push_back(
            std::make_unique<Component>(form, object.Name(), std::move(native)));
        continue;
      }
      native->kind = object.type == "menu" ? Kind::kMenu : Kind::kCommand;
      if (native->kind == Kind::kCommand) {
        native->command_id = next_id++;
        command_ids[object.Name()] = native->command_id;
      }
      form.components_.push_back(
          std::make_unique<MenuItem>(form, object.Name(), std::move(native)));
    }
  }
  // Screen readers name an edit by the label just before it in the window
  // order: each label's buddy follows it there, and is named by the label
  // outright as well, for those that look no further than the control.
  std::map<std::string, std::string> named_by_label;
  for (const LayoutObject& object : layout.objects) {
    const std::optional<std::string> buddy = object.Find("buddy");
    if (object.type != "control" || !buddy) continue;
    const Control* label = form.Find<Control>(object.Name());
    const Control* target = form.Find<Control>(*buddy);
    SetWindowPos(target->GetNative().window, label->GetNative().window, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    named_by_label[*buddy] = WithoutMnemonic(object.Text("caption"));
  }
  for (const LayoutObject& object : layout.objects) {
    if (object.type != "control") continue;
    const auto label = named_by_label.find(object.Name());
    const Component::Native& control = form.Find<Control>(object.Name())->GetNative();
    win32::Accessible heard;
    heard.name = object.Text("accessibleName", label == named_by_label.end() ? "" : label->second);
    heard.description = object.Text("accessibleDescription");
    if (control.kind == Kind::kBitBtn) {
      // Windows' own object says as much of a push button; Wine's says
      // neither.
      heard.role = ROLE_SYSTEM_PUSHBUTTON;
      if (control.is_default) heard.added_states = STATE_SYSTEM_DEFAULT;
    }
    win32::SetAccessible(control.window, heard);
  }
  if (owner != nullptr) {
    // A window that belongs to the main one is one of the program's dialogs.
    win32::Accessible dialog;
    dialog.role = ROLE_SYSTEM_DIALOG;
    win32::SetAccessible(window, dialog);
  }
  std::stable_sort(tab_stops.begin(), tab_stops.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& stop : tab_stops) form.native_->tab_order.push_back(stop.second);

  win32::LayOutForDpi(form, dpi);
  if (has_menu) {
    form.native_->menu = BuildMenu(layout, *bar, command_ids, true);
    SetMenu(window, form.native_->menu);
  }
  // The menu bar is outside the client area: should it take more room than
  // the frame allowed for (a bar of two rows), the frame grows.
  RECT client;
  GetClientRect(window, &client);
  if (client.right != scaled_width || client.bottom != scaled_height) {
    RECT outer;
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + scaled_width - client.right,
                 outer.bottom - outer.top + scaled_height - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace vorbix::gui
