#!/usr/bin/env python3
"""bench/word-coverage.py on a small pair of lists and a few sentences.

    word_coverage_test.py SCRIPT VORBIX_LOOKUP

The lists hold a line of each kind that the script tells apart, with the
line ends of every sort, a byte-order mark and byte 26, so that a word is
found only where the program finds it. Each word of the sentences must be
counted as the kind its table row names; --check must agree with the real
vorbix-lookup and catch one that disagrees; bad input must end with a clear
error and status 2.
"""

import pathlib
import sys
import tempfile
import re
import unittest

from script_lists import english_text, run_script, turkish_text, write_pair

ROW = re.compile(r"^(\D+?)(\s+[\d,]+\s+[\d.]+ %)+$")
ROW_COUNT = re.compile(r"([\d,]+)\s+[\d.]+ %")
SCRIPT = None
LOOKUP = None

# English line, Turkish line, and the line end after the English line.
LISTS = [
    ("abacus", "abaküs", "\r\n"),
    ("book", "1. kitap", "\r\n"),
    ("books", "book: 1. kitap", "\r\n"),
    ("Books", "book: 1. kitap", "\n"),
    ("bookseller", "kitapçı", "\n"),
    ("cat", "kedi", "\r"),
    ("catsup", "ketçap", "\n"),
    ("do", "yapmak", "\n"),
    ("not", "değil", "\n"),
    ("don’t", "do not: do /duː/: yapmak | not: değil", "\r\n"),
    ("ear1", "kulak", "\n"),
    ("earth 1", "dünya", "\n"),
    ("english", "ingilizce", "\n"),
    ("English", "ingilizce", "\n"),
    ("turkey", "hindi", "\n"),
    ("Turkey", "Türkiye", "\n"),
    ("the", "şu", "\n"),
    ("relation", "ilişki", "\n"),
    ("relationship", "≈ relation: ilişki", "\n"),
    ("birth", "doğum", "\n"),
    ("day", "gün", "\n"),
    ("birthday", "birth: doğum + day: gün", "\n"),
    ("birthdays", "birthday: birth: doğum + day: gün", "\n"),
    ("see", "görmek", "\n"),
    ("saw", "testere | see: görmek", "\n"),
    ("note", "nb: dikkat", "\n"),
    ("memo", "memo: not", "\n"),
    ("well-known", "meşhur", "\n"),
    ("honor", "onur", "\n"),
    ("honors", "honor: onur", "\n"),
    ("honour", "honor: onur", "\n"),
    ("honours", "honor: onur", "\n"),
    ("travel", "seyahat", "\n"),
    ("travelled", "travel: seyahat", "\n"),
]
# Byte 26 ends the English list in the middle of its last line: the line
# ends before it, and the program never reads what follows.
LAST_LINE = ("yak", "yak öküzü")
AFTER_THE_END = ("zebra", "zebra")

PROSE = """\
“Books,” said the (book) man. Don’t ask! I don’t know.
The cats ate catsup; a cat's life... English—and Turkey's turkey, Turkey.
well-known earth? ear? relationship: birthday, birthdays; saw ____\b\b\b\bnote memo
--abacus-- yak zebra 1984 b2b ... --- Cat don't
honour honours honors travelled
"""

# Each word of PROSE: how often it stands there and the kind it counts as.
CASES = {
    "Books": (1, "own:capital"),  # its Turkish line is that of "books"
    "said": (1, "nothing:other"),
    "the": (1, "own:entry"),
    "book": (1, "own:entry"),  # "(book)", on a line ended by CR LF
    "man": (1, "nothing:other"),
    "Don’t": (1, "nothing:capital"),  # "don’t" is a line, "Don’t" is not
    "ask": (1, "nothing:other"),
    "I": (1, "nothing:other"),  # no line "i" either
    "don’t": (1, "own:form"),  # a contraction's line shows its parts
    "know": (1, "nothing:other"),
    "The": (1, "nothing:capital"),
    "cats": (1, "another"),  # finds "catsup", past a line ended by CR
    "ate": (1, "nothing:other"),
    "catsup": (1, "own:entry"),
    "a": (1, "another"),  # finds "abacus"
    "cat's": (1, "nothing:apostrophe"),
    "life": (1, "nothing:other"),
    "English": (1, "own:capital"),  # "English—and" is two words
    "and": (1, "nothing:other"),
    "Turkey's": (1, "nothing:apostrophe"),
    "turkey": (1, "own:entry"),
    "Turkey": (1, "own:entry"),  # a capital line with an entry of its own
    "well-known": (1, "own:entry"),
    "earth": (1, "own:entry"),  # its numbered sense, "earth 1"
    "ear": (1, "own:entry"),  # "ear1"
    "relationship": (1, "own:related"),
    "birthday": (1, "own:compound"),
    "birthdays": (1, "own:form"),  # a form of a compound
    "saw": (1, "own:entry"),  # its own entry first, then another's
    "note": (1, "own:entry"),  # overstruck; "nb" is no English line
    "memo": (1, "own:entry"),  # its Turkish line names no other line
    "abacus": (1, "own:entry"),  # after the list's byte-order mark
    "yak": (1, "own:entry"),  # the line that byte 26 ends
    "zebra": (1, "nothing:other"),  # after byte 26
    "Cat": (1, "nothing:capital"),
    "don't": (1, "nothing:apostrophe"),  # the list has only ’
    "honour": (1, "own:spelling"),  # honor's, its American spelling
    "honours": (1, "own:spelling"),  # a form's American spelling
    "honors": (1, "own:form"),  # the American spelling's own form
    "travelled": (1, "own:spelling"),  # doubled l
}


def write_lists(folder):
    english = b"\xef\xbb\xbf" + english_text(LISTS).encode()
    english += LAST_LINE[0].encode() + b"\x1a" + AFTER_THE_END[0].encode() + b"\n"
    write_pair(folder, english, turkish_text(LISTS + [LAST_LINE, AFTER_THE_END]))


def run(*arguments, stdin=b""):
    return run_script(SCRIPT, *arguments, stdin=stdin)


def listed(output):
    """--list's rows: word -> (count, kind, line found)."""
    rows = {}
    for line in output.decode().splitlines():
        count, word, kind, found = line.split("\t")
        rows[word] = (int(count), kind, found)
    return rows


def table(output):
    """The summary's rows: label -> the counts of its columns."""
    rows = {}
    for line in output.decode().splitlines():
        match = ROW.match(line)
        if match:
            rows[match[1].strip()] = [int(n.replace(",", "")) for n in ROW_COUNT.findall(line)]
    return rows


class WordCoverageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory(prefix="word-coverage-test-")
        cls.folder = pathlib.Path(cls.temp.name) / "lists"
        write_lists(cls.folder)
        cls.prose = pathlib.Path(cls.temp.name) / "prose.txt"
        cls.prose.write_bytes(PROSE.encode())

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_each_word_counts_as_its_kind(self):
        result = run("-C", self.folder, "--list", self.prose)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        rows = listed(result.stdout)
        for word, (count, kind) in CASES.items():
            with self.subTest(word=word):
                self.assertIn(word, rows)
                self.assertEqual(rows[word][:2], (count, kind))
        self.assertEqual(sorted(rows), sorted(CASES), "words left out or made up")
        self.assertEqual(rows["cats"][2], "catsup")

    def test_running_words_count_each_time_they_stand(self):
        prose = pathlib.Path(self.temp.name) / "twice.txt"
        prose.write_text("book, Cat. book (book) cats don’t\n", encoding="utf-8")
        result = run("-C", self.folder, prose)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        rows = table(result.stdout)
        self.assertEqual(rows["find their own line"], [4, 2])
        self.assertEqual(rows["its own entry"], [3, 1])
        self.assertEqual(rows["show another word's entry"], [1, 1])
        self.assertEqual(rows["show nothing"], [1, 1])
        self.assertEqual(rows["of which found in lower case (English as english)"], [1, 1])
        self.assertEqual(rows["all words"], [6, 4])

    def test_a_list_of_words_counts_each_once_as_it_stands(self):
        result = run("-C", self.folder, "--words", "--list", "-",
                     stdin="books\r\n Books \nbooks\nthe cat\n\n".encode())
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(listed(result.stdout), {
            "books": (1, "own:form", "books"),
            "Books": (1, "own:capital", "Books"),
            "the cat": (1, "nothing:other", ""),
        })

    def test_examples_are_the_most_frequent(self):
        prose = pathlib.Path(self.temp.name) / "examples.txt"
        prose.write_text("a cats cats ate said said said\n", encoding="utf-8")
        result = run("-C", self.folder, "--examples", "1", prose)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        text = result.stdout.decode()
        self.assertRegex(text, r"2  cats -> catsup\n")
        self.assertNotIn(" a -> abacus", text)
        self.assertRegex(text, r"3  said\n")
        self.assertNotIn(" ate\n", text)

    def test_check_agrees_with_the_program(self):
        result = run("-C", self.folder, "--check", "100", "--lookup", LOOKUP, self.prose)
        self.assertEqual(result.returncode, 0, result.stdout.decode() + result.stderr.decode())
        self.assertIn(f"for all {len(CASES)} words checked", result.stdout.decode())

    def test_check_finds_a_program_that_disagrees(self):
        # Answers every word with the first Turkish line.
        wrong = pathlib.Path(self.temp.name) / "wrong-lookup"
        wrong.write_text("#!/bin/sh\nshift 3\nfor w; do echo abaküs; done\n", encoding="utf-8")
        wrong.chmod(0o755)
        result = run("-C", self.folder, "--check", "3", "--lookup", wrong, self.prose)
        self.assertEqual(result.returncode, 1, result.stderr.decode())
        self.assertIn("vorbix-lookup disagrees on", result.stdout.decode())

    def test_bad_input_ends_with_a_clear_error(self):
        empty = pathlib.Path(self.temp.name) / "empty.txt"
        empty.write_text("1984 -- ...\n", encoding="utf-8")
        no_turkish = pathlib.Path(self.temp.name) / "no-turkish"
        write_lists(no_turkish)
        (no_turkish / "share" / "turkish").unlink()
        cases = [
            (("-C", pathlib.Path(self.temp.name) / "none", self.prose),
             "none/share/english: No such file or directory"),
            (("-C", no_turkish, self.prose), "no-turkish/share/turkish: No such file"),
            (("-C", self.folder, pathlib.Path(self.temp.name) / "missing.txt"),
             "missing.txt: No such file or directory"),
            (("-C", self.folder, empty), "no words to count in"),
            (("-C", self.folder, "--check", "2", "--lookup",
              pathlib.Path(self.temp.name) / "no-program", self.prose), "no-program:"),
            (("-C", self.folder, "--examples", "-1", self.prose), "0 or more"),
            (("-C", self.folder), "FILE"),
        ]
        for arguments, message in cases:
            with self.subTest(message=message):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2, result.stdout.decode())
                self.assertIn(message, result.stderr.decode())
                self.assertNotIn("Traceback", result.stderr.decode())


# Lines as the import writes them now: pronunciations first, contractions
# saying what they stand for, a form of two words.
READER_LISTS = [
    ("be", "/biː/ olmak | 1. (kıs.) Bachelor"),
    ("bee", "1. (kıs.) Bachelor of Engineering | /biː/ 1. arı"),
    ("book", "/bʊk/ 1. kitap"),
    ("booked", "book: 1. kitap"),
    ("books", "book /bʊk/: 1. kitap"),
    ("can", "/kan/ 1. -ebilmek"),
    ("can't", "/kant/ 1. (kıs.) cannot."),
    ("do", "/duː/ 1. etmek"),
    ("don't", "do not: do /duː/: 1. etmek … | not /nɒt/: 1. değil"),
    ("is", "/ɪz/ 1. (bak.) be"),
    ("it", "/ɪt/ o"),
    ("it's", "it is, it has: it /ɪt/: o | be /biː/: olmak"),
    ("not", "/nɒt/ 1. değil"),
    ("us", "/ʌs/ bize"),
    ("use", "/juːs/ kullanmak"),
    ("uses", "us /ʌs/: bize | use /juːs/: kullanmak"),
]
READER_WORDS = "be\nbee\nbook\nbooks\nbooked\ndon't\ncan't\nit's\nuses\n"


class ReaderFiguresTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory(prefix="word-coverage-reader-")
        root = pathlib.Path(cls.temp.name)
        write_pair(root / "lists", english_text(READER_LISTS), turkish_text(READER_LISTS))
        (root / "wordnet").mkdir()
        (root / "wordnet" / "cntlist.rev").write_text(
            "use%2:34:01:: 1 80\nuse%1:04:00:: 1 20\nus%1:15:00:: 1 5\n", "utf-8")

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def reader(self, *options):
        root = pathlib.Path(self.temp.name)
        result = run("-C", root / "lists", "--words", "--reader", *options, "-",
                     stdin=READER_WORDS.encode())
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        return result.stdout.decode()

    def test_the_four_figures(self):
        text = self.reader("--wordnet", pathlib.Path(self.temp.name) / "wordnet")
        self.assertRegex(text, r"of the 9 words that find their own line")
        self.assertRegex(text, r"the pronunciation at its start +7 of +9 ")
        self.assertRegex(text, r"archaic entry before the word's own +1 of +9 ")
        self.assertRegex(text, r"contractions whose words both show in 400 bytes +2 of +3 ")
        self.assertRegex(text, r"showing the less used first +1 of +1 ")

    def test_examples_name_the_words_of_each(self):
        text = self.reader("--wordnet", pathlib.Path(self.temp.name) / "wordnet",
                           "--examples", "5")
        self.assertRegex(text, r"no pronunciation at their start:\n  bee\n  booked\n")
        self.assertRegex(text, r"another kind of entry before their own:\n  bee\n")
        self.assertRegex(text, r"do not both show:\n  can't\n")
        self.assertRegex(text, r"less used word first:\n  uses\n")

    def test_without_tag_counts_the_forms_figure_is_left_out(self):
        text = self.reader("--wordnet", pathlib.Path(self.temp.name) / "none")
        self.assertNotIn("less used first", text)
        self.assertIn("no WordNet cntlist.rev", text)

    def test_a_contraction_that_says_what_it_stands_for_is_a_form(self):
        result = run("-C", pathlib.Path(self.temp.name) / "lists", "--words", "--list", "-",
                     stdin=b"don't\nit's\n")
        self.assertEqual(listed(result.stdout), {
            "don't": (1, "own:form", "don't"), "it's": (1, "own:form", "it's")})


if __name__ == "__main__":
    SCRIPT, LOOKUP = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
