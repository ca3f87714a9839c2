#!/usr/bin/env python3
"""Writes the values of the program's .ui layouts as a C++ header for tests.

    layout_values.py OUT.h LAYOUT.ui...

The tests compare the windows with these values instead of writing the
layouts' numbers and texts out again, so that a .ui file stays the one place
that says where a control is. This reader is written apart from the Win32
backend's generator (gui/win32/layout_gen.py) on purpose: a test that checks
what the generator made compares it with a second reading, not with itself.

For a layout "tname.ui" the header has a namespace `tname` with
- kCaption, kClientSize and kFormGeometry (the frame as designed) of the
  window;
- k<Control> (a gui::Rect) for every widget with a geometry, in the
  coordinates of the window's client area, menu bar included;
- k<Control>Text for every control's, menu's or action's text, and
  k<Control>AccessibleName and ...AccessibleDescription where it has them;
- k<Control>Picture (a gui::Size) for a picture's pixel size, read from the
  PNG that a .qrc beside the layout names.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ET


# The text properties written out, and the suffix of each one's name.
TEXTS = (("text", "Text"), ("title", "Text"), ("accessibleName", "AccessibleName"),
         ("accessibleDescription", "AccessibleDescription"))


def fail(message):
    sys.stderr.write(f"layout_values.py: {message}\n")
    sys.exit(1)


def cpp_string(text):
    """A narrow string literal of `text`'s UTF-8 bytes."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\?':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def properties(element):
    return {p.get("name"): p for p in element.findall("property")}


def rect_of(prop, where):
    rect = prop.find("rect")
    if rect is None:
        fail(f"{where}: geometry without a rect")
    try:
        return [int(rect.findtext(k)) for k in ("x", "y", "width", "height")]
    except (TypeError, ValueError):
        fail(f"{where}: a geometry value is not a number")


def size_of(prop, where):
    size = prop.find("size")
    if size is None:
        fail(f"{where}: clientSize without a size")
    try:
        return [int(size.findtext(k)) for k in ("width", "height")]
    except (TypeError, ValueError):
        fail(f"{where}: a clientSize value is not a number")


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail(f"{path}: not a PNG file")
    return list(struct.unpack(">II", head[16:24]))


def qrc_pictures(folder):
    pictures = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".qrc"):
            continue
        for resource in ET.parse(os.path.join(folder, name)).getroot().iter("qresource"):
            prefix = resource.get("prefix", "/").rstrip("/")
            for entry in resource.iter("file"):
                alias = entry.get("alias") or entry.text
                pictures[f":{prefix}/{alias}"] = os.path.join(folder, entry.text)
    return pictures


def layout_lines(ui_path):
    stem = os.path.splitext(os.path.basename(ui_path))[0]
    root = ET.parse(ui_path).getroot()
    form = root.find("widget")
    if form is None:
        fail(f"{ui_path}: no window")
    pictures = qrc_pictures(os.path.dirname(os.path.abspath(ui_path)))
    lines = [f"namespace {stem} {{"]

    def constant(kind, name, value):
        lines.append(f"inline constexpr {kind} k{name}{value};")

    form_props = properties(form)
    if "windowTitle" in form_props:
        constant("std::string_view", "Caption", " = " + cpp_string(form_props["windowTitle"].findtext("string")))
    if "geometry" in form_props:
        left, top, width, height = rect_of(form_props["geometry"], form.get("name"))
        constant("gui::Rect", "FormGeometry", f"{{{left}, {top}, {width}, {height}}}")
    if "clientSize" in form_props:
        width, height = size_of(form_props["clientSize"], form.get("name"))
        constant("gui::Size", "ClientSize", f"{{{width}, {height}}}")

    for element in list(form.iter("widget"))[1:] + form.findall("action"):
        name = element.get("name")
        props = properties(element)
        if "geometry" in props and element.get("class") != "QWidget":
            left, top, width, height = rect_of(props["geometry"], name)
            constant("gui::Rect", name, f"{{{left}, {top}, {width}, {height}}}")
        for prop, suffix in TEXTS:
            if prop in props:
                constant("std::string_view", name + suffix,
                         " = " + cpp_string(props[prop].findtext("string") or ""))
        if "picture" in props:
            alias = props["picture"].findtext("string")
            if alias not in pictures:
                fail(f"{ui_path}: {name}: picture {alias} is in no .qrc beside the layout")
            width, height = png_size(pictures[alias])
            constant("gui::Size", name + "Picture", f"{{{width}, {height}}}")
    lines.append(f"}}  // namespace {stem}")
    return lines


def main():
    if len(sys.argv) < 3:
        fail("usage: layout_values.py OUT.h LAYOUT.ui...")
    out_path, ui_paths = sys.argv[1], sys.argv[2:]
    names = ", ".join(os.path.basename(p) for p in ui_paths)
    lines = [
        f"// Made by tests/support/layout_values.py from {names}.",
        "#ifndef VORBIX_TESTS_SUPPORT_LAYOUT_VALUES_H_",
        "#define VORBIX_TESTS_SUPPORT_LAYOUT_VALUES_H_",
        "",
        "#include <string_view>",
        "",
        '#include "gui/geometry.h"',
        "",
        "namespace vorbix::testing::layout {",
        "",
    ]
    for ui_path in ui_paths:
        try:
            lines += layout_lines(ui_path) + [""]
        except (OSError, ET.ParseError) as error:
            fail(f"{ui_path}: {error}")
    lines += ["}  // namespace vorbix::testing::layout", "",
              "#endif  // VORBIX_TESTS_SUPPORT_LAYOUT_VALUES_H_", ""]
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    temporary = out_path + ".new"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines))
    os.replace(temporary, out_path)


if __name__ == "__main__":
    main()
