#!/usr/bin/env python3
"""Writes the stored layout of a .ui as layout_gen.py does, without its checks
of the menus: a layout that did not come through the generator, for the
tests of the program's own reader.

  unchecked_layout.py <ui> <output without .layout/.rc> <resource name>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "gui",
                                "win32"))
import layout_gen  # noqa: E402


def main():
    ui, output, resource_name = sys.argv[1:]
    converter = layout_gen.Converter(ui)
    converter.check_menus = lambda objects: None
    _, data = converter.convert()
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + ".layout", "wb") as out:
        out.write(data)
    with open(output + ".rc", "w", encoding="utf-8") as out:
        path = os.path.abspath(output + ".layout").replace(os.sep, "/")
        out.write(f'{resource_name} RCDATA "{path}"\n')
    return 0


if __name__ == "__main__":
    sys.exit(main())
