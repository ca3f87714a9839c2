#!/usr/bin/env python3
"""How many capitalised words show another line, over FreeDict's dictionaries.

    capital-words.py [--cache DIR] [--import PROGRAM] [--only NAME]...
                     [--examples N] [LISTS_DIR...]

A reader types a capitalised word whole ("Books", "Monday", "Turkey") and
should see the word's own line: the dictionary's own line of exactly those
letters, or the line of the word in lower case that the import wrote with a
capital. For each pair of lists, this counts the English lines of one word
(no blank) whose first letter is a capital, and of those the ones whose
text, typed whole, shows a Turkish line other than their own (the first
English line that begins with the text is a longer one, "Books like this
…", with another Turkish line).

Without LISTS_DIR it measures every FreeDict dictionary that Debian's
archive holds (the packages dict-freedict-* that apt-cache knows): each
package is fetched with apt-get download into DIR (by default
~/.cache/vorbix-freedict), unpacked there with dpkg-deb, and each of its
dictionaries imported with PROGRAM (by default build/release/tools/
vorbix-import of this repository) into DIR/lists/NAME, replacing the lists
of an earlier run; what was fetched stays for the next run. --only NAME
(a dictionary such as eng-deu) measures only those. With LISTS_DIR it
measures the lists under each LISTS_DIR/share as they are.

It prints one line a dictionary and the total; --examples N adds up to N of
each dictionary's words that show another line. Exit status: 0 when the
figures were printed, 1 when a download, unpacking or import failed (the
rest are measured all the same), 2 on a usage error or lists that cannot be
read.
"""

import argparse
import importlib.util
import pathlib
import subprocess
import sys

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
PACKAGE_PREFIX = "dict-freedict-"


def load_word_coverage():
    """The list reader of word-coverage.py, which cuts lines as the program does."""
    sys.dont_write_bytecode = True
    spec = importlib.util.spec_from_file_location(
        "word_coverage", REPOSITORY / "bench" / "word-coverage.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


WORD_COVERAGE = load_word_coverage()


def is_capitalised_word(line):
    if not line or b" " in line:
        return False
    first = line[:4].decode("utf-8", errors="ignore")[:1]
    return first.isupper()


def capitals_showing_another(english, turkish):
    """The capitalised one-word lines, and those that typed whole show another line."""
    words = {}
    for place, line in enumerate(english):
        if is_capitalised_word(line):
            words.setdefault(line, place)
    longest = max((len(word) for word in words), default=0)
    first_of = {}
    for place, line in enumerate(english):
        if not line or line[0] < 0x41:
            continue
        for length in range(1, min(len(line), longest) + 1):
            beginning = line[:length]
            if beginning in words and beginning not in first_of:
                first_of[beginning] = place

    def turkish_at(place):
        return turkish[place] if place < len(turkish) else b""

    other = [word for word, place in words.items()
             if turkish_at(first_of[word]) != turkish_at(place)]
    return len(words), other


def measure(name, folder, examples):
    try:
        english = WORD_COVERAGE.read_list(folder / "share" / "english")
        turkish = WORD_COVERAGE.read_list(folder / "share" / "turkish")
    except WORD_COVERAGE.InputError as error:
        print(f"capital-words.py: {error}", file=sys.stderr)
        sys.exit(2)
    words, other = capitals_showing_another(english, turkish)
    shown = ", ".join(word.decode("utf-8", errors="replace") for word in other[:examples])
    print(f"{name:<12} {len(other):>7} of {words:>7}" + (f"  {shown}" if shown else ""))
    return words, len(other)


def run(command, **options):
    """Whether `command` ran well; its output goes to standard error when not."""
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              **options)
    except OSError as error:
        print(f"capital-words.py: {command[0]}: {error.strerror}", file=sys.stderr)
        return False
    if done.returncode != 0:
        sys.stderr.write(done.stdout.decode(errors="replace"))
        print(f"capital-words.py: {' '.join(map(str, command))} failed", file=sys.stderr)
    return done.returncode == 0


def freedict_packages():
    listed = subprocess.run(["apt-cache", "pkgnames", PACKAGE_PREFIX],
                            stdout=subprocess.PIPE, check=True, text=True).stdout.split()
    return sorted(name for name in listed if name != PACKAGE_PREFIX + "tools")


def fetched_dictionaries(cache, only):
    """Each dictionary's name and index, fetched and unpacked into `cache`; and whether all went well."""
    debs = cache / "debs"
    tree = cache / "tree"
    debs.mkdir(parents=True, exist_ok=True)
    well = True
    for package in freedict_packages():
        if only and package[len(PACKAGE_PREFIX):] not in only:
            continue
        if not list(debs.glob(f"{package}_*.deb")) and not run(
                ["apt-get", "download", package], cwd=debs):
            well = False
    for deb in sorted(debs.glob("*.deb")):
        marker = tree / (deb.name + ".unpacked")
        if not marker.exists():
            if not run(["dpkg-deb", "-x", str(deb), str(tree)]):
                well = False
                continue
            marker.touch()
    indexes = sorted((tree / "usr" / "share" / "dictd").glob("freedict-*.index"))
    found = [(index.name[len("freedict-"):-len(".index")], index) for index in indexes]
    return [(name, index) for name, index in found if not only or name in only], well


def main():
    parser = argparse.ArgumentParser(
        description="How many capitalised one-word lines show another line.")
    parser.add_argument("--cache", type=pathlib.Path,
                        default=pathlib.Path.home() / ".cache" / "vorbix-freedict")
    parser.add_argument("--import", dest="program", type=pathlib.Path,
                        default=REPOSITORY / "build" / "release" / "tools" / "vorbix-import")
    parser.add_argument("--only", action="append", default=[])
    parser.add_argument("--examples", type=int, default=0)
    parser.add_argument("lists", nargs="*", type=pathlib.Path)
    arguments = parser.parse_args()

    well = True
    if arguments.lists:
        folders = [(str(folder), folder) for folder in arguments.lists]
    else:
        dictionaries, well = fetched_dictionaries(arguments.cache, set(arguments.only))
        folders = []
        for name, index in dictionaries:
            folder = arguments.cache / "lists" / name
            if run([str(arguments.program), "--force", "-C", str(folder), str(index)]):
                folders.append((name, folder))
            else:
                well = False
    words = 0
    other = 0
    for name, folder in folders:
        counted = measure(name, folder, arguments.examples)
        words += counted[0]
        other += counted[1]
    print(f"{'all':<12} {other:>7} of {words:>7} ({len(folders)} dictionaries)")
    return 0 if well else 1


if __name__ == "__main__":
    sys.exit(main())
