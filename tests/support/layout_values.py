#!/usr/bin/env python3
"""The values of the program's .ui layouts, for tests.

    layout_values.py [--depfile FILE] OUT.h LAYOUT.ui...
        writes them as a C++ header;
    layout_values.py --value LAYOUT.ui OBJECT PROPERTY
        prints one of them, for the tests written in shell.

The tests compare the windows with these values instead of writing the
layouts' numbers and texts out again, so that a .ui file stays the one place
that says where a control is and what it says. This reader is written apart
from the Win32 backend's generator (gui/win32/layout_gen.py) on purpose: a
test that checks what the generator made compares it with a second reading,
not with itself.

For a layout "tname.ui" the header has a namespace `tname` that holds, for
the window:
- kCaption (windowTitle), kClientSize and kFormGeometry (the frame as
  designed), and k<Property> for its other properties;
and for every widget and action named <Name> in it:
- k<Name>, a gui::Rect: its geometry, relative to what holds it (the client
  area for a control, the window for the menu bar);
- k<Name>Text: its text, or a menu's title;
- k<Name>PictureSize, a gui::Size: the pixel size of the PNG picture that a
  .qrc beside the layout names;
- k<Name><Property> for its other properties: texts, names and enum values
  as std::string_view, numbers as int, flags as bool.
Fonts are left out. Two values that would get one name, or a name that is
no C++ identifier, are refused.
"""

import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# Widgets that only hold others: the form's client area.
CONTAINERS = {"QWidget"}
# Property types written out as text.
TEXT_TYPES = {"string", "cstring", "enum", "set"}


class LayoutError(Exception):
    pass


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


def numbers(value, keys, where):
    try:
        return [int(value.findtext(k)) for k in keys]
    except (TypeError, ValueError):
        raise LayoutError(f"{where}: a {value.tag} without whole numbers for {', '.join(keys)}")


def png_size(path):
    try:
        with open(path, "rb") as png:
            head = png.read(24)
    except OSError as error:
        raise LayoutError(f"{path}: {error.strerror}")
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise LayoutError(f"{path}: not a PNG file")
    return list(struct.unpack(">II", head[16:24]))


class Layout:
    """One .ui file read: its values by name, and the files read for them."""

    def __init__(self, ui_path):
        self.path = ui_path
        self.stem = os.path.splitext(os.path.basename(ui_path))[0]
        self.read_files = [ui_path]
        self.values = {}  # name -> (C++ type, C++ initialiser)
        self._pictures = None
        if not IDENTIFIER.fullmatch(self.stem):
            raise LayoutError(f"{ui_path}: {self.stem} is no C++ identifier")
        try:
            self.root = ET.parse(ui_path).getroot()
        except ET.ParseError as error:
            raise LayoutError(f"{ui_path}: {error}")
        except OSError as error:
            raise LayoutError(f"{ui_path}: {error.strerror}")
        self.form = self.root.find("widget")
        if self.form is None:
            raise LayoutError(f"{ui_path}: no window")

    def fail(self, where, message):
        raise LayoutError(f"{self.path}: {where}: {message}")

    def pictures(self):
        """":/alias" -> file, from the .qrc files beside the layout."""
        if self._pictures is None:
            self._pictures = {}
            folder = os.path.dirname(os.path.abspath(self.path))
            for name in sorted(os.listdir(folder)):
                if not name.endswith(".qrc"):
                    continue
                qrc = os.path.join(folder, name)
                self.read_files.append(qrc)
                try:
                    resources = ET.parse(qrc).getroot().iter("qresource")
                except ET.ParseError as error:
                    raise LayoutError(f"{qrc}: {error}")
                for resource in resources:
                    prefix = resource.get("prefix", "/").rstrip("/")
                    for entry in resource.iter("file"):
                        alias = entry.get("alias") or entry.text
                        self._pictures[f":{prefix}/{alias}"] = os.path.join(folder, entry.text)
        return self._pictures

    def put(self, where, name, kind, value):
        if not IDENTIFIER.fullmatch(name):
            self.fail(where, f"k{name} is no C++ identifier")
        if name in self.values:
            self.fail(where, f"two values would be named k{name}")
        self.values[name] = (kind, value)

    def put_property(self, where, name, prop):
        at = f"{self.path}: {where}"
        value = next(iter(prop), None)
        if value is None:
            self.fail(where, f"property {prop.get('name')} has no value")
        if value.tag in TEXT_TYPES:
            self.put(where, name, "std::string_view", cpp_string(value.text or ""))
        elif value.tag == "number":
            (number,) = numbers(prop, ["number"], at)
            self.put(where, name, "int", str(number))
        elif value.tag == "bool":
            self.put(where, name, "bool", "true" if value.text == "true" else "false")
        elif value.tag == "rect":
            rect = numbers(value, ["x", "y", "width", "height"], at)
            self.put(where, name, "gui::Rect", "{" + ", ".join(map(str, rect)) + "}")
        elif value.tag == "size":
            size = numbers(value, ["width", "height"], at)
            self.put(where, name, "gui::Size", "{" + ", ".join(map(str, size)) + "}")
        elif value.tag != "font":
            self.fail(where, f"property {prop.get('name')} is a {value.tag}, which is not read")

    def read(self):
        form_name = self.form.get("name")
        form_names = {"windowTitle": "Caption", "clientSize": "ClientSize",
                      "geometry": "FormGeometry"}
        for prop_name, prop in properties(self.form).items():
            name = form_names.get(prop_name, prop_name[:1].upper() + prop_name[1:])
            self.put_property(form_name, name, prop)
        for element in list(self.form.iter("widget"))[1:] + self.form.findall("action"):
            name = element.get("name") or ""
            if element.get("class") in CONTAINERS:
                if element is not self.form.find("widget"):
                    self.fail(name, "a container inside the client area is not read")
                continue
            for prop_name, prop in properties(element).items():
                if prop_name == "geometry":
                    self.put_property(name, name, prop)
                elif prop_name in ("text", "title"):
                    self.put_property(name, name + "Text", prop)
                else:
                    self.put_property(name, name + prop_name[:1].upper() + prop_name[1:], prop)
                if prop_name == "picture":
                    alias = prop.findtext("string")
                    if alias not in self.pictures():
                        self.fail(name, f"picture {alias} is in no .qrc beside the layout")
                    path = self.pictures()[alias]
                    self.read_files.append(path)
                    width, height = png_size(path)
                    self.put(name, name + "PictureSize", "gui::Size", f"{{{width}, {height}}}")
        return self

    def value(self, object_name, prop_name):
        for element in list(self.root.iter("widget")) + list(self.root.iter("action")):
            if element.get("name") == object_name:
                prop = properties(element).get(prop_name)
                if prop is None or next(iter(prop), None) is None:
                    self.fail(object_name, f"no property {prop_name}")
                return next(iter(prop)).text or ""
        raise LayoutError(f"{self.path}: no object {object_name}")


def header(layouts, ui_paths):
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
    for layout in layouts:
        lines.append(f"namespace {layout.stem} {{")
        for name, (kind, value) in layout.values.items():
            equals = " = " if kind in ("std::string_view", "int", "bool") else ""
            lines.append(f"inline constexpr {kind} k{name}{equals}{value};")
        lines += [f"}}  // namespace {layout.stem}", ""]
    lines += ["}  // namespace vorbix::testing::layout", "",
              "#endif  // VORBIX_TESTS_SUPPORT_LAYOUT_VALUES_H_", ""]
    return "\n".join(lines)


def write(path, text):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    temporary = path + ".new"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(temporary, path)


def main(args):
    if len(args) == 4 and args[0] == "--value":
        sys.stdout.write(Layout(args[1]).value(args[2], args[3]) + "\n")
        return
    depfile = None
    if len(args) >= 2 and args[0] == "--depfile":
        depfile, args = args[1], args[2:]
    if len(args) < 2 or args[0].startswith("-"):
        raise LayoutError("usage: layout_values.py [--depfile FILE] OUT.h LAYOUT.ui...\n"
                          "       layout_values.py --value LAYOUT.ui OBJECT PROPERTY")
    out_path, ui_paths = args[0], args[1:]
    layouts = [Layout(path).read() for path in ui_paths]
    stems = [layout.stem for layout in layouts]
    if len(set(stems)) != len(stems):
        raise LayoutError("two layouts of one name: " + ", ".join(ui_paths))
    write(out_path, header(layouts, ui_paths))
    if depfile is not None:
        read = [os.path.abspath(f) for layout in layouts for f in layout.read_files]
        write(depfile, f"{out_path}: " + " ".join(f.replace(" ", "\\ ") for f in read) + "\n")


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except LayoutError as error:
        sys.stderr.write(f"layout_values.py: {error}\n")
        sys.exit(1)
