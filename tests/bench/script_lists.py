"""What the tests of bench/'s scripts share: a pair of lists written into a
folder as vorbix-import leaves them, and one run of the script under test."""

import subprocess
import sys


def english_text(rows):
    """The English list of rows (English line, Turkish line[, line end]);
    a row without its own line end ends with LF."""
    return "".join(row[0] + (row[2] if len(row) > 2 else "\n") for row in rows)


def turkish_text(rows):
    """The Turkish list of the same rows, each line ended by LF."""
    return "".join(row[1] + "\n" for row in rows)


def write_pair(folder, english, turkish):
    """Writes FOLDER/share/english and FOLDER/share/turkish; text is written
    as UTF-8, bytes as they are."""
    share = folder / "share"
    share.mkdir(parents=True)
    for name, contents in (("english", english), ("turkish", turkish)):
        (share / name).write_bytes(contents.encode() if isinstance(contents, str) else contents)


def run_script(script, *arguments, stdin=b""):
    """Runs SCRIPT with ARGUMENTS under this Python; output as bytes."""
    return subprocess.run([sys.executable, str(script), *map(str, arguments)],
                          input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          check=False)
