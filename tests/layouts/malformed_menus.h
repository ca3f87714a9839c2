#ifndef VORBIX_TESTS_LAYOUTS_MALFORMED_MENUS_H_
#define VORBIX_TESTS_LAYOUTS_MALFORMED_MENUS_H_

// Layouts whose menus the windows cannot build (rejected/<stem>.ui), and
// what the generator, the layout's reader and BuildForm all say of them. The
// build reads this table too (tests/layouts/CMakeLists.txt): it writes each
// layout without the generator's checks as the resource named here, and
// expects the generator to refuse the .ui with the message. One row a line.

namespace vorbix::testing {

struct MalformedMenu {
  const char* stem;
  const char* resource;
  const char* message;
};

inline constexpr MalformedMenu kMalformedMenus[] = {
    // clang-format off
    {"menus_in_each_other", "TMALFORMEDMENUSINEACHOTHER", "menu MenuItem1 holds the menu MenuItem2, which is not supported"},
    {"menu_in_menu", "TMALFORMEDMENUINMENU", "menu MenuItem1 holds the menu MenuItem2, which is not supported"},
    {"menu_separator", "TMALFORMEDMENUSEPARATOR", "menu MenuItem1 names no command separator"},
    {"undefined_action", "TMALFORMEDUNDEFINEDACTION", "menu MenuItem1 names no command MenuItem5"},
    {"bar_lists_twice", "TMALFORMEDBARLISTSTWICE", "menu bar MainMenu1 lists MenuItem1 twice"},
    // clang-format on
};

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_LAYOUTS_MALFORMED_MENUS_H_
