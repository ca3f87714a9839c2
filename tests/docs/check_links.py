#!/usr/bin/env python3
"""Checks the relative links of the project's Markdown documents.

    check_links.py ROOT

Reads ROOT/README.md and every ROOT/docs/*.md. Each link or picture whose
target has no scheme (http:, mailto:, ...) must lead to a file or folder
that exists, and a link with a #fragment to a Markdown file must name one of
its headings as GitHub makes their anchors. Prints each broken link as
FILE:LINE: TARGET: REASON and exits with 1 when there is one, 0 otherwise.
Links inside code (fenced or indented blocks, `spans`) and HTML comments are
not links.
"""

import pathlib
import re
import sys
import urllib.parse

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^()\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
FENCE = re.compile(r"^\s{0,3}(`{3,}|~{3,})")
HEADING = re.compile(r"^\s{0,3}(#{1,6})\s+(.*?)\s*#*\s*$")


def prose_lines(text):
    """Yields (line number, line) of the text outside code blocks and
    comments, with code spans blanked out."""
    fence = None
    in_comment = False
    in_indented = False
    previous_blank = True
    for number, line in enumerate(text.split("\n"), 1):
        if fence:
            if line.strip().startswith(fence):
                fence = None
            continue
        opening = FENCE.match(line)
        if opening:
            fence = opening.group(1)
            continue
        blank = not line.strip()
        # An indented block begins after a blank line and goes on over blank
        # lines; list items' continuations here are indented by two.
        if in_indented and (blank or line.startswith("    ")):
            continue
        in_indented = line.startswith("    ") and previous_blank
        previous_blank = blank
        if in_indented:
            continue
        cleaned = ""
        rest = line
        while rest:
            if in_comment:
                end = rest.find("-->")
                if end < 0:
                    rest = ""
                    break
                rest = rest[end + 3:]
                in_comment = False
                continue
            start = rest.find("<!--")
            if start < 0:
                cleaned += rest
                break
            cleaned += rest[:start]
            rest = rest[start + 4:]
            in_comment = True
        cleaned = re.sub(r"(`+).*?\1", "", cleaned)
        yield number, cleaned


def anchor(heading):
    """GitHub's anchor of a heading's text."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = text.lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    found = set()
    counts = {}
    for _, line in prose_lines_keeping_code_spans(path.read_text(encoding="utf-8")):
        match = HEADING.match(line)
        if not match:
            continue
        name = anchor(match.group(2))
        count = counts.get(name, 0)
        counts[name] = count + 1
        found.add(name if count == 0 else f"{name}-{count}")
    return found


def prose_lines_keeping_code_spans(text):
    """As prose_lines, but a heading keeps the words of its code spans."""
    lines = text.split("\n")
    for number, _ in prose_lines(text):
        yield number, lines[number - 1]


def check(root):
    documents = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    broken = []
    for document in documents:
        for number, line in prose_lines(document.read_text(encoding="utf-8")):
            for match in LINK.finditer(line):
                target = match.group(1)
                if not target or SCHEME.match(target):
                    continue
                path, _, fragment = target.partition("#")
                where = f"{document.relative_to(root)}:{number}: {target}"
                linked = (document.parent / urllib.parse.unquote(path)).resolve() if path else document
                if not linked.exists():
                    broken.append(f"{where}: no such file")
                elif fragment and linked.suffix == ".md":
                    if urllib.parse.unquote(fragment) not in anchors(linked):
                        broken.append(f"{where}: no such heading in {linked.name}")
    return broken


def main():
    if len(sys.argv) != 2:
        print("usage: check_links.py ROOT", file=sys.stderr)
        return 2
    broken = check(pathlib.Path(sys.argv[1]).resolve())
    for line in broken:
        print(line)
    if broken:
        return 1
    print("every relative link resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main())
