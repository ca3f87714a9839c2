#!/usr/bin/env python3
"""Turns a Qt Designer .ui file into the stored layout of the Win32 windows.

The .ui file is the one source of every layout value; this script only
changes its form. It writes two files:

  <out>.layout  the layout as records (see gui/win32/layout_data.h);
  <out>.rc      a resource script that puts it into the program as RCDATA
                named after the .ui's class in capitals ("TFORM1").

A picture named as ":/name" is looked up in the Qt resource files (*.qrc)
beside the .ui and taken into the layout whole, so that the program needs no
file of its own at run time. Anything this script does not know (a widget
class, a property, a value) stops the build with the file and the name, so
that a layout never means something else on Windows than it does elsewhere.
"""

import argparse
import os
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

MAGIC = b"VXLAYOUT1\n"
MENU_RULES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "menu_rules.inc")


class LayoutError(Exception):
    pass


def text_of(element):
    return element.text if element.text is not None else ""


def value_of(prop):
    """The value of a <property> as Python data, by its element type."""
    children = list(prop)
    if len(children) != 1:
        raise LayoutError(f"property {prop.get('name')} has no single value")
    value = children[0]
    kind = value.tag
    if kind in ("string", "cstring"):
        return text_of(value)
    if kind == "number":
        return int(text_of(value))
    if kind == "bool":
        text = text_of(value)
        if text not in ("true", "false"):
            raise LayoutError(f"property {prop.get('name')}: not a bool: {text!r}")
        return text == "true"
    if kind in ("enum", "set"):
        return text_of(value)
    if kind == "rect":
        return tuple(int(text_of(value.find(part))) for part in ("x", "y", "width", "height"))
    if kind == "size":
        return tuple(int(text_of(value.find(part))) for part in ("width", "height"))
    if kind == "font":
        font = {}
        for part in value:
            if part.tag != "bold":
                raise LayoutError(f"font property {part.tag} is not supported")
            font["bold"] = text_of(part) == "true"
        return font
    raise LayoutError(f"property {prop.get('name')}: value type {kind} is not supported")


def qrc_files(ui_path):
    """Maps ":/alias" to a file, from the .qrc files beside the .ui; and those files."""
    folder = os.path.dirname(os.path.abspath(ui_path))
    found = {}
    read = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".qrc"):
            continue
        read.append(os.path.join(folder, name))
        root = ElementTree.parse(read[-1]).getroot()
        for resource in root.iter("qresource"):
            prefix = resource.get("prefix", "/").strip("/")
            for entry in resource.iter("file"):
                alias = entry.get("alias") or text_of(entry)
                key = ":/" + "/".join(part for part in (prefix, alias) if part)
                found[key] = os.path.join(folder, text_of(entry))
    return found, read


class Writer:
    """Records: a key, then its value, each preceded by its length."""

    def __init__(self):
        self.data = bytearray(MAGIC)

    def put(self, key, value):
        if isinstance(value, bool):
            value = "1" if value else "0"
        if isinstance(value, int):
            value = str(value)
        if isinstance(value, str):
            value = value.encode("utf-8")
        key = key.encode("ascii")
        self.data += struct.pack("<H", len(key)) + key
        self.data += struct.pack("<I", len(value)) + bytes(value)


def menu_rules():
    """The rows of menu_rules.inc, which the layout's reader includes too."""
    rules = []
    with open(MENU_RULES, encoding="utf-8") as table:
        for line in table:
            if not line.startswith("{"):
                continue
            words = [quoted if quoted else bare == "true"
                     for quoted, bare in re.findall(r'"([^"]*)"|\b(true|false)\b', line)]
            kind, called, may_list, listed_called, each_once, one_at_most = words
            rules.append((kind, called, may_list.split(), listed_called, each_once, one_at_most))
    return rules


def menu_rule_broken(objects):
    """What the first broken rule of menu_rules.inc says, or None.

    objects: (type, name, names listed) for the menu bars, menus and commands
    in the layout's order.
    """
    rules = menu_rules()
    listable = {kind for rule in rules for kind in rule[2]}
    for kind, called, _, _, _, one_at_most in rules:
        if one_at_most and sum(1 for o in objects if o[0] == kind) > 1:
            return f"more than one {called}"
    for kind, called, may_list, listed_called, each_once, _ in rules:
        for holder_kind, holder, items in objects:
            if holder_kind != kind:
                continue
            listed = []
            for item in items:
                found = next((o[0] for o in objects if o[0] in listable and o[1] == item), None)
                if found is None:
                    return f"{called} {holder} names no {listed_called} {item}"
                if found not in may_list:
                    return f"{called} {holder} holds the {found} {item}, which is not supported"
                if each_once and item in listed:
                    return f"{called} {holder} lists {item} twice"
                listed.append(item)
    return None


def names_listed(element):
    return [a.get("name") for a in element.findall("addaction")]


FOCUS = {"Qt::NoFocus": "none", "Qt::StrongFocus": "tab", "Qt::TabFocus": "tab",
         "Qt::ClickFocus": "click", "Qt::WheelFocus": "tab"}
SCROLL = {"Qt::ScrollBarAlwaysOff": False, "Qt::ScrollBarAlwaysOn": True,
          "Qt::ScrollBarAsNeeded": True}
WRAP = {"QPlainTextEdit::WidgetWidth": True, "QPlainTextEdit::NoWrap": False}
TOP_LEFT = {"Qt::AlignLeft|Qt::AlignTop", "Qt::AlignTop|Qt::AlignLeft"}


class Converter:
    def __init__(self, ui_path):
        self.ui_path = ui_path
        self.pictures, self.read_files = qrc_files(ui_path)
        self.read_files.append(MENU_RULES)
        self.out = Writer()

    def fail(self, where, message):
        raise LayoutError(f"{self.ui_path}: {where}: {message}")

    def properties(self, element):
        return [(p.get("name"), p) for p in element.findall("property")]

    def geometry(self, name, value):
        left, top, width, height = value
        self.out.put("left", left)
        self.out.put("top", top)
        self.out.put("width", width)
        self.out.put("height", height)

    def form(self, widget, class_name):
        if widget.get("class") != "QMainWindow":
            self.fail(widget.get("name"), "the window must be a QMainWindow")
        self.out.put("form", class_name)
        self.out.put("name", widget.get("name"))
        for name, prop in self.properties(widget):
            value = self.value(widget, prop)
            if name == "geometry":
                self.geometry(name, value)
            elif name == "windowTitle":
                self.out.put("caption", value)
            elif name == "clientSize":
                self.out.put("clientWidth", value[0])
                self.out.put("clientHeight", value[1])
            elif name == "borderStyle":
                if value not in ("sizeable", "sizeToolWin"):
                    self.fail(widget.get("name"), f"unknown borderStyle {value!r}")
                self.out.put("borderStyle", value)
            elif name == "position":
                if value not in ("designed", "desktopCenter"):
                    self.fail(widget.get("name"), f"unknown position {value!r}")
                self.out.put("position", value)
            else:
                self.fail(widget.get("name"), f"property {name} is not supported")

    def value(self, widget, prop):
        try:
            return value_of(prop)
        except (LayoutError, ValueError, AttributeError) as error:
            self.fail(widget.get("name"), str(error))

    def control(self, widget, tab_order):
        qt_class = widget.get("class")
        name = widget.get("name")
        props = dict(self.properties(widget))
        if qt_class == "QLabel":
            kind = "Image" if "picture" in props else "Label"
        else:
            kind = {"QLineEdit": "Edit", "QPlainTextEdit": "Memo",
                    "QPushButton": "BitBtn"}.get(qt_class)
        if kind is None:
            self.fail(name, f"widget class {qt_class} is not supported")
        self.out.put("control", kind)
        self.out.put("name", name)
        if name in tab_order:
            self.out.put("tabOrder", tab_order.index(name))
        for prop_name, prop in props.items():
            value = self.value(widget, prop)
            self.control_property(kind, name, prop_name, value)

    def control_property(self, kind, name, prop, value):
        put = self.out.put
        if prop == "geometry":
            self.geometry(prop, value)
        elif prop == "font":
            put("bold", value.get("bold", False))
        elif prop == "focusPolicy" and value in FOCUS:
            put("focus", FOCUS[value])
        elif prop == "text" and kind in ("Label", "BitBtn", "Edit"):
            put("caption" if kind != "Edit" else "text", value)
        elif prop == "textFormat" and value == "Qt::PlainText":
            pass  # text is always shown as plain text
        elif prop == "alignment" and value in TOP_LEFT:
            pass  # the controls' own alignment: left and top
        elif prop == "wordWrap" and kind == "Label":
            put("wordWrap", value)
        elif prop == "maxLength" and kind == "Edit":
            put("maxLength", value)
        elif prop in ("verticalScrollBarPolicy", "horizontalScrollBarPolicy") and value in SCROLL:
            put("verticalScrollBar" if prop.startswith("vertical") else "horizontalScrollBar",
                SCROLL[value])
        elif prop == "tabChangesFocus" and kind == "Memo":
            put("tabChangesFocus", value)
        elif prop == "lineWrapMode" and kind == "Memo" and value in WRAP:
            put("wordWrap", WRAP[value])
        elif prop == "readOnly" and kind in ("Edit", "Memo"):
            put("readOnly", value)
        elif prop == "default" and kind == "BitBtn":
            put("default", value)
        elif prop == "kind" and kind == "BitBtn" and value == "ok":
            put("kind", value)
        elif prop == "modalResult" and kind == "BitBtn":
            put("modalResult", value)
        elif prop == "scaledContents" and kind == "Image":
            put("stretch", value)
        elif prop == "picture" and kind == "Image":
            path = self.pictures.get(value)
            if path is None:
                self.fail(name, f"picture {value} is in no .qrc beside the layout")
            self.read_files.append(path)
            with open(path, "rb") as picture:
                put("picture", picture.read())
        elif prop in ("accessibleName", "accessibleDescription"):
            put(prop, value)
        elif prop == "buddy" and kind == "Label":
            put("buddy", value)
        else:
            self.fail(name, f"property {prop} = {value!r} is not supported")

    def check_menus(self, objects):
        """Refuses menus that break the rules of menu_rules.inc, as the reader does."""
        message = menu_rule_broken(objects)
        if message is not None:
            raise LayoutError(f"{self.ui_path}: {message}")

    def menu_bar(self, widget):
        self.out.put("menuBar", widget.get("name"))
        for prop_name, prop in self.properties(widget):
            if prop_name != "geometry":  # the bar takes the frame's width and its own height
                self.fail(widget.get("name"), f"property {prop_name} is not supported")
        self.out.put("items", "\n".join(names_listed(widget)))

    def menu(self, widget):
        self.out.put("menu", widget.get("name"))
        for prop_name, prop in self.properties(widget):
            if prop_name != "title":
                self.fail(widget.get("name"), f"property {prop_name} is not supported")
            self.out.put("caption", self.value(widget, prop))
        self.out.put("items", "\n".join(names_listed(widget)))

    def action(self, element):
        self.out.put("command", element.get("name"))
        for prop_name, prop in self.properties(element):
            if prop_name != "text":
                self.fail(element.get("name"), f"property {prop_name} is not supported")
            self.out.put("caption", self.value(element, prop))

    def convert(self):
        root = ElementTree.parse(self.ui_path).getroot()
        class_name = text_of(root.find("class"))
        if not class_name:
            raise LayoutError(f"{self.ui_path}: no <class>")
        window = root.find("widget")
        tab_order = [text_of(t) for t in root.iter("tabstop")]
        self.form(window, class_name)
        bars = []
        for child in window.findall("widget"):
            if child.get("class") == "QMenuBar":
                bars.append(child)
                continue
            if child.get("class") != "QWidget":
                self.fail(child.get("name"), "the controls belong in the client area QWidget")
            controls = child.findall("widget")
            names = {control.get("name") for control in controls}
            for control in controls:
                if control.findall("widget"):
                    self.fail(control.get("name"), "nested controls are not supported")
                buddy = control.find("property[@name='buddy']")
                if buddy is not None and self.value(control, buddy) not in names:
                    self.fail(control.get("name"), "the buddy is no control of this window")
                self.control(control, tab_order)
        actions = window.findall("action")
        menus = []
        for bar in bars:
            menus.append(("menuBar", bar))
            for menu in bar.iter("widget"):
                if menu is bar:
                    continue
                if menu.get("class") != "QMenu":
                    self.fail(menu.get("name"), "a menu bar holds only menus")
                menus.append(("menu", menu))
        self.check_menus([(kind, element.get("name"), names_listed(element))
                          for kind, element in menus] +
                         [("command", action.get("name"), []) for action in actions])
        for kind, element in menus:
            if kind == "menuBar":
                self.menu_bar(element)
            else:
                self.menu(element)
        for action in window.findall("action"):
            self.action(action)
        return class_name.upper(), bytes(self.out.data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ui")
    parser.add_argument("output", help="path of the outputs without .layout/.rc")
    parser.add_argument("--depfile", help="write the files read, for the build tool")
    args = parser.parse_args()
    try:
        converter = Converter(args.ui)
        resource_name, data = converter.convert()
    except (LayoutError, ElementTree.ParseError, OSError) as error:
        print(f"layout_gen: {error}", file=sys.stderr)
        return 1
    layout_path = args.output + ".layout"
    os.makedirs(os.path.dirname(os.path.abspath(layout_path)), exist_ok=True)
    with open(layout_path, "wb") as out:
        out.write(data)
    # windres reads the path as a C string: forward slashes need no escaping.
    with open(args.output + ".rc", "w", encoding="utf-8") as out:
        out.write(f'{resource_name} RCDATA "{os.path.abspath(layout_path).replace(os.sep, "/")}"\n')
    if args.depfile:
        read = [args.ui] + converter.read_files
        with open(args.depfile, "w", encoding="utf-8") as out:
            escaped = " ".join(os.path.abspath(f).replace(" ", "\\ ") for f in read)
            out.write(f"{os.path.abspath(layout_path)}: {escaped}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
