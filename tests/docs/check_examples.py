#!/usr/bin/env python3
"""Runs the examples of a Markdown document and checks that each prints
what the document shows.

    check_examples.py DOCUMENT TOOLS_DIR [ROOT]

An example is an indented code block whose first line begins with "$ ":
each line that begins with "$ " is a command, and the lines after it, up to
the next command or the end of the block, are what it prints (standard
output and standard error as a terminal shows them together). Blocks of
commands without a "$ " show what to type, not what comes out, and are not
run.

The commands run one after the other, in the document's order, with bash,
in a fresh folder that stands for the repository root, ROOT, by default
the document's own folder (README.md's; a document of docs/ names the
root): every entry of that folder but build/ and share/ is linked into it,
and build/release/tools is TOOLS_DIR, the tools under test. So a command
runs as shown, on the files it names, and what one writes (an import into
share/) is there for the next.

Prints each example whose output differs, as FILE:LINE: COMMAND and a diff,
FILE the document's path from ROOT, and exits with 1 when there is one, 0
otherwise.
"""

import difflib
import os
import pathlib
import re
import subprocess
import sys
import tempfile

COMMAND = re.compile(r"^( {4,})\$ (.*)$")
# A command's time bound, far above what any example takes, so that a hang
# fails instead of holding the test.
TIMEOUT_SECONDS = 900


def examples(text):
    """Yields (line number, command, expected output lines) in order."""
    lines = text.split("\n")
    number = 0
    while number < len(lines):
        start = COMMAND.match(lines[number])
        previous = lines[number - 1] if number > 0 else ""
        if not start or (previous.strip() and not COMMAND.match(previous)):
            number += 1
            continue
        indent = len(start.group(1))
        block = []
        while number < len(lines):
            line = lines[number]
            if line.strip() and not line.startswith(" " * indent):
                break
            block.append((number + 1, line[indent:]))
            number += 1
        while block and not block[-1][1].strip():
            block.pop()
        command = None
        for line_number, line in block:
            if line.startswith("$ "):
                if command:
                    yield command
                command = (line_number, line[2:], [])
            else:
                command[2].append(line)
        if command:
            yield command


def mirror_of(root, tools, work):
    """Makes `work` stand for the repository root `root`."""
    for entry in root.iterdir():
        if entry.name not in ("build", "share"):
            (work / entry.name).symlink_to(entry.resolve())
    (work / "build" / "release").mkdir(parents=True)
    (work / "build" / "release" / "tools").symlink_to(tools.resolve())


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    document = pathlib.Path(sys.argv[1]).resolve()
    tools = pathlib.Path(sys.argv[2])
    root = pathlib.Path(sys.argv[3]).resolve() if len(sys.argv) == 4 else document.parent
    if not document.is_relative_to(root):
        sys.exit(f"check_examples.py: {document} is not under {root}")
    name = document.relative_to(root).as_posix()
    failures = 0
    with tempfile.TemporaryDirectory(prefix="vorbix-examples-") as folder:
        work = pathlib.Path(folder)
        mirror_of(root, tools, work)
        # The caller's, so that a sanitizer's options reach the tools, in
        # the locale whose texts the examples show.
        environment = dict(os.environ, LC_ALL="C.UTF-8")
        for line_number, command, shown in examples(document.read_text(encoding="utf-8")):
            expected = "".join(line + "\n" for line in shown)
            try:
                run = subprocess.run(["bash", "-c", command], cwd=work, env=environment,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, timeout=TIMEOUT_SECONDS)
                printed = run.stdout.decode("utf-8", "replace")
            except subprocess.TimeoutExpired:
                printed = f"(still running after {TIMEOUT_SECONDS} s)\n"
            if printed != expected:
                failures += 1
                print(f"{name}:{line_number}: {command}")
                sys.stdout.writelines(difflib.unified_diff(
                    expected.splitlines(True), printed.splitlines(True),
                    "as the document shows it", "as the command prints it"))
    if failures:
        return 1
    print(f"every example of {name} prints what it shows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
