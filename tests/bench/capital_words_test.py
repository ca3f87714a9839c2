#!/usr/bin/env python3
"""bench/capital-words.py on a small pair of lists.

    capital_words_test.py SCRIPT

The lists hold capitalised words of one word that, typed whole, show their
own line ("Turkey", a copy "Time" before the longer "Time for a break"),
and some that show a longer line first ("Books" after "Books like this",
"Monday" after "Monday before Lent", cut by a CR line end), beside lines
that do not count (several words, lower case, a digit first). Lists that
cannot be read end it with status 2.
"""

import pathlib
import sys
import tempfile
import unittest

from script_lists import english_text, run_script, turkish_text, write_pair

SCRIPT = None

# English line, Turkish line, and the line end after the English line.
LISTS = [
    ("book", "kitap", "\n"),
    ("Books like this", "böyle kitaplar", "\r\n"),
    ("books", "kitaplar", "\n"),
    ("Books", "kitaplar", "\n"),
    ("Monday before Lent", "karnaval", "\r"),
    ("Monday", "pazartesi", "\r"),
    ("Time", "zaman", "\n"),
    ("Time for a break", "mola", "\n"),
    ("turkey", "hindi", "\n"),
    ("Turkey", "Türkiye", "\n"),
    ("1st", "birinci", "\n"),
    ("\u00c9cole", "okul", "\n"),
]


def run(*arguments):
    """The script's run, its output as text."""
    done = run_script(SCRIPT, *arguments)
    done.stdout, done.stderr = done.stdout.decode(), done.stderr.decode()
    return done


class CapitalWordsTest(unittest.TestCase):
    def test_counts_the_words_that_show_a_longer_line(self):
        with tempfile.TemporaryDirectory() as temp:
            folder = pathlib.Path(temp) / "lists"
            write_pair(folder, english_text(LISTS), turkish_text(LISTS))
            done = run("--examples", "5", folder)
            self.assertEqual(done.returncode, 0, done.stderr)
            lines = done.stdout.splitlines()
            # Books, Monday, Time, Turkey and École count; Books and Monday
            # show the longer line.
            self.assertRegex(lines[0], r"lists\s+2 of\s+5  Books, Monday$")
            self.assertRegex(lines[-1], r"^all\s+2 of\s+5 \(1 dictionaries\)$")

    def test_lists_that_cannot_be_read(self):
        with tempfile.TemporaryDirectory() as temp:
            done = run(pathlib.Path(temp) / "none")
            self.assertEqual(done.returncode, 2)
            self.assertIn("none/share/english", done.stderr)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
