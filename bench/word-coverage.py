#!/usr/bin/env python3
"""The share of words that find their entry as they stand.

    word-coverage.py [-C DIR] [--words] [--examples N] [--list]
                     [--reader [--wordnet DIR]]
                     [--check N [--lookup PROGRAM] [--seed S]] FILE...

Reads the word lists DIR/share/english and DIR/share/turkish (DIR defaults
to the current folder) and English text from each FILE ("-" is standard
input). Each word is looked up as the window does: the Turkish line paired
with the first English line that begins with the word's bytes. Prints how
many words find their own line (and what its Turkish line shows), how many
show another word's entry, and how many show nothing, over the running words
and over the distinct words.

Prose is cut into words as a reader meets them and would type them: at
blanks, dashes (—, –, runs of two or more hyphens) and ellipses; the
punctuation and quotes around a word are dropped ("“Books,”" is "Books"),
its inner apostrophes and hyphens kept ("don’t", "well-known"); a word with
a digit, or without a letter, is left out. With --words each line of a FILE
is one word, as it stands (a frequency list), and each word counts once.

A word that finds its own line (the word itself, or the word and a sense's
number: "earth" finding "earth 1") is counted by what that line's Turkish
line shows:
  entry      the line's own entry;
  form       another headword's entry after it ("book: …" for "books"),
             or several joined by " | " (forms, contractions);
  spelling   the entry of the word's American spelling, or of a form of it
             ("honor: …" for "honour" and "honours");
  related    a related word's entry ("≈ relation: …");
  compound   its parts' entries ("birth: … + day: …");
  capital    a word with a capital first letter whose Turkish line is that
             of its line in lower case ("English" showing "english"'s).
A headword counts only when it is an English line of the lists, so a kind
of line the lists do not hold counts as nothing of its own.

--reader adds what a reader sees first, over the words that find their own
line: how many lines begin with a pronunciation ("/bʊk/ …", or "book /bʊk/:
…" after the label of the word whose entry they show); how many show an
abbreviation's, affix's or archaic form's entry ("(kıs.)", "(önek)",
"(eski)") before one of the word's own; of the contractions among the words
("don't", "it's"), how many show each of the words they stand for (or the
word that one is a form of: "be" for "is") under its label in their first
400 bytes; and of the forms that show two words or more, how many show first
one that WordNet's tag counts (--wordnet DIR/cntlist.rev) use less than
another. With --examples N it lists the first N words that fall short of
each.

--examples N lists the N most frequent words that show another word's entry
and that show nothing; --list prints every distinct word with its count,
its kind and the English line it found. --check N looks up N words, taken
from every kind, with the real vorbix-lookup (--lookup, by default
build/release/tools/vorbix-lookup of this repository), on the lists and on a
copy whose Turkish lines are their own numbers, and fails unless both show
what this script found.

Exit status: 0 when the figures were printed, 1 when --check found a word
on which the program disagrees, 2 on bad input (a list or FILE that cannot
be read, no word to count) or a usage error.
"""

import argparse
import collections
import pathlib
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

BYTE_ORDER_MARK = b"\xef\xbb\xbf"
END_OF_DATA = b"\x1a"
LINE_END = re.compile(rb"\r\n|\r|\n")
SENSE_NUMBER = re.compile(rb" ?[0-9]+")
# Dashes, ellipses and slashes join words without blanks in print
# ("said—and", "and/or").
WORD_JOINERS = re.compile(r"[\u2014\u2013\u2015\u2026/]|-{2,}|\.{3,}")
BACKSPACE = "\b"
RELATED_MARK = "≈ ".encode()
HEAD_END = b": "
COMPOUND_JOIN = b" + "
# A head is an English line: far shorter than this.
HEAD_SEARCH_BYTES = 200
# The pronunciation after a head, with its word-class labels: "book /bʊk/",
# "be /biː/ <v>".
PRONUNCIATION_END = re.compile(rb" (?:/[^/]*/|\[[^\]]*\])(?: <[^>]*>)*$")
PRONUNCIATION_START = re.compile(rb"(?:/[^/ ][^/]*/|\[[^\]]+\])(?: <[^>]*>)* ")
# What a contraction's line begins with: the words it stands for.
CONTRACTION_MEANING = re.compile(rb"[A-Za-z][A-Za-z ,]*: ")

KINDS = (
    ("own", "find their own line"),
    ("own:entry", "  its own entry"),
    ("own:form", "  a form's or contraction's (head: …)"),
    ("own:spelling", "  an American spelling's (honor: … for honour)"),
    ("own:related", "  a related word's (≈ head: …)"),
    ("own:compound", "  a compound's (head: … + head: …)"),
    ("own:capital", "  a capital copy's (English as english)"),
    ("another", "show another word's entry"),
    ("nothing", "show nothing"),
    ("nothing:capital", "  of which found in lower case (English as english)"),
    ("nothing:apostrophe", "  of which with an apostrophe (don't, man's)"),
    ("nothing:other", "  the rest"),
)
APOSTROPHES = ("'", "\u2019")


class InputError(Exception):
    """Bad input: the message says what and where."""


def read_list(path):
    """The lines of a word list as the program reads them."""
    try:
        data = path.read_bytes()
    except OSError as error:
        raise InputError(f"{path}: {error.strerror}") from error
    if data.startswith(BYTE_ORDER_MARK):
        data = data[len(BYTE_ORDER_MARK):]
    data = data.split(END_OF_DATA, 1)[0]
    lines = LINE_END.split(data)
    # A line end at the very end begins no further line.
    if lines and lines[-1] == b"" and len(lines) > 1:
        lines.pop()
    return lines


class WordLists:
    def __init__(self, folder):
        self.folder = folder
        self.english = read_list(folder / "share" / "english")
        self.turkish = read_list(folder / "share" / "turkish")
        self.first_of_text = {}
        for number, line in enumerate(self.english):
            self.first_of_text.setdefault(line, number)

    def turkish_line(self, number):
        """The Turkish line paired with English line `number` (from 0)."""
        return self.turkish[number] if number < len(self.turkish) else b""

    def entry_of(self, text):
        """The Turkish line of the English line `text`, or None when no line
        is that text."""
        number = self.first_of_text.get(text)
        return None if number is None else self.turkish_line(number)

    def find_all(self, words):
        """Maps each word (bytes) to the number of the first English line
        that begins with it; a word no line begins with is left out. One pass
        over the list, trying each line's beginnings of the words' lengths."""
        pending = set(words)
        pending.discard(b"")
        lengths = sorted({len(word) for word in pending})
        found = {}
        for number, line in enumerate(self.english):
            if not pending:
                break
            for length in lengths:
                if length > len(line):
                    break
                beginning = line[:length]
                if beginning in pending:
                    found[beginning] = number
                    pending.discard(beginning)
        return found


def label_at(lists, text, begin, word):
    """(HEAD, end) when `text` holds "HEAD: " or "HEAD /PRON/: " at `begin`,
    HEAD an English line other than the word and `end` the index after the
    ": "; else None."""
    start = begin
    while True:
        end = text.find(HEAD_END, start, begin + HEAD_SEARCH_BYTES)
        if end < 0:
            return None
        head = PRONUNCIATION_END.sub(b"", text[begin:end])
        if head != word and head in lists.first_of_text:
            return head, end + len(HEAD_END)
        start = end + 1


def leading_label(lists, turkish, word):
    """The label that `turkish` begins with (label_at()), also after what a
    contraction stands for ("do not: do /duː/: …")."""
    found = label_at(lists, turkish, 0, word)
    if found is None:
        meaning = CONTRACTION_MEANING.match(turkish)
        if meaning:
            found = label_at(lists, turkish, meaning.end(), word)
    return found


def leading_head(lists, turkish, word):
    """The English line that `turkish` begins with as "HEAD: ", other than
    the word itself, or None."""
    found = leading_label(lists, turkish, word)
    return None if found is None else found[0]


def joins_a_second_head(lists, text):
    """True when `text` holds " + HEAD: " with HEAD an English line."""
    start = 0
    while True:
        at = text.find(COMPOUND_JOIN, start)
        if at < 0:
            return False
        head_start = at + len(COMPOUND_JOIN)
        end = text.find(HEAD_END, head_start, head_start + HEAD_SEARCH_BYTES)
        if end >= 0 and text[head_start:end] in lists.first_of_text:
            return True
        start = at + 1


def is_capital_copy(lists, line, turkish):
    lower = lower_case(line.decode("utf-8", "surrogateescape"))
    return bool(lower) and lists.entry_of(
        lower.encode("utf-8", "surrogateescape")) == turkish


def shown_kind(lists, word, line, turkish):
    """What the Turkish line of the word's own line shows."""
    if is_capital_copy(lists, line, turkish):
        return "own:capital"
    if turkish.startswith(RELATED_MARK) and leading_head(
            lists, turkish[len(RELATED_MARK):], word):
        return "own:related"
    found = leading_label(lists, turkish, word)
    if found is None:
        return "own:entry"
    head, label_end = found
    rest = turkish[label_end:]
    # A form of a compound ("birthdays": "birthday: birth: … + day: …")
    # holds the join inside its headword's own entry.
    head_entry = lists.entry_of(head)
    if head_entry and rest.startswith(head_entry):
        rest = rest[len(head_entry):]
    if joins_a_second_head(lists, rest):
        return "own:compound"
    return "own:spelling" if is_spelling_of(word, head) else "own:form"


# British spellings and their American ones, as the import pairs them.
BRITISH_SPELLINGS = ((b"our", b"or"), (b"tre", b"ter"), (b"ise", b"ize"),
                     (b"isi", b"izi"), (b"isa", b"iza"), (b"yse", b"yze"),
                     (b"ysi", b"yzi"), (b"ence", b"ense"), (b"ogue", b"og"),
                     (b"ll", b"l"))
# How much longer than its headword a form is at most ("honors" of "honor",
# "traveling" of "travel").
FORM_ENDING_BYTES = 3


def is_spelling_of(word, head):
    """Whether `head` is the American spelling of `word`, or of a form of
    it: "honor" of "honour" and "honours", "travel" of "travelled"."""
    for british, american in BRITISH_SPELLINGS:
        if british not in word:
            continue
        spelled = word.replace(british, american)
        if spelled == head or (
                spelled.startswith(head[:-1]) and len(head) > 3 and
                len(spelled) - len(head) <= FORM_ENDING_BYTES):
            return True
    return False


def classify(lists, word, number):
    if number is None:
        return "nothing"
    line = lists.english[number]
    if line != word and not (line.startswith(word) and
                             SENSE_NUMBER.fullmatch(line, len(word))):
        return "another"
    return shown_kind(lists, word, line, lists.turkish_line(number))


# What a reader sees first.

ENTRY_SEPARATOR = b" | "
# The window shows about 13 lines of 60 characters.
CONTRACTION_BYTES = 400
ABBREVIATION_LABELS = ("kıs", "kis", "kls")
AFFIX_LABELS = ("önek", "onek", "sonek")
ARCHAIC_LABELS = ("eski",)
LABEL_WORD = re.compile(r"[^\W\d_]+")
LONGEST_LABEL = 24
# The bases that English contracts ("don't", "it's", "we'll") and the
# auxiliaries that the words they stand for are forms of.
CONTRACTED_BASES = frozenset(
    "i you he she it we they that there here what who where when why how is are was "
    "were do does did has have had could would should might must need dare let".split())
LEMMAS = {"is": "be", "am": "be", "are": "be", "was": "be", "were": "be",
          "has": "have", "had": "have", "does": "do", "did": "do"}


def entry_kind(entry):
    """What an entry's first sense is, by the labels that lead it, as the
    import tells it: "abbreviation", "affix", "archaic" or "own"."""
    text = entry.decode("utf-8", "replace")
    text = re.sub(r"^[0-9]{1,3}[.)] ", "", text).lstrip(". ")
    while text:
        if text[0] in " ,":
            text = text[1:]
            continue
        if text[0] != "(":
            token = text.split(" ", 1)[0]
            if token.lower().rstrip(".,") == "kls":
                return "abbreviation"
            if token.lower() in ("onek", "önek"):
                return "affix"
            if len(token) > 1 and token.endswith(")") and "(" not in token:
                text = text[len(token):]
                continue
            return "own"
        inner = text[1:].lstrip("(")
        word = LABEL_WORD.match(inner)
        label = word.group(0).lower() if word else ""
        after = inner[len(label):].lstrip(".").removeprefix(")")
        if label in ABBREVIATION_LABELS:
            glued = LABEL_WORD.match(after) if after[:1] not in " ,(" else None
            if glued and not (after[0].isupper() or
                              (glued.group(0).isascii() and len(glued.group(0)) >= 4)):
                return "own"
            return "abbreviation"
        if label in AFFIX_LABELS:
            return "affix"
        if label in ARCHAIC_LABELS:
            return "archaic"
        close = text.find(")")
        if close < 0 or close > LONGEST_LABEL:
            return "own"
        text = text[close + 1:]
        if text and text[0] not in " ,(":
            return "own"
    return "own"


def without_pronunciation(entry):
    start = PRONUNCIATION_START.match(entry)
    return entry[start.end():] if start else entry


def own_entries(lists, word, turkish):
    """The entries of the line's own, before the first that shows another
    line ("HEAD: …")."""
    if leading_label(lists, turkish, word) is not None:
        return []
    entries = []
    for part in turkish.split(ENTRY_SEPARATOR):
        if label_at(lists, part, 0, word) is not None:
            break
        entries.append(without_pronunciation(part))
    return entries


def shown_heads(lists, word, turkish):
    """The heads of the other lines that the line shows, in order."""
    heads = []
    for part in turkish.split(ENTRY_SEPARATOR):
        found = leading_label(lists, part, word)
        if found and found[0] not in heads:
            heads.append(found[0])
    return heads


def pronounced_at_start(lists, word, turkish):
    """Whether the line begins with a pronunciation, or with the label of the
    word whose entry it shows and that word's pronunciation."""
    text = turkish.removeprefix(RELATED_MARK)
    if PRONUNCIATION_START.match(text):
        return True
    found = leading_label(lists, text, word)
    return bool(found) and PRONUNCIATION_END.search(text[:found[1] - len(HEAD_END)]) is not None


def contraction_words(word):
    """The words a contraction stands for, as groups of which one must show
    ("it's": it, then is or has); None for a word that is no contraction."""
    text = word.replace("\u2019", "'").lower()
    if text == "let's":
        return [["let"], ["us"]]
    irregular = {"won't": ["will"], "can't": ["can"], "shan't": ["shall"],
                 "ain't": ["am", "is", "are"]}
    if text in irregular:
        return [irregular[text], ["not"]]
    for ending, words in (("n't", ["not"]), ("'m", ["am"]), ("'re", ["are"]),
                          ("'s", ["is", "has"]), ("'ve", ["have"]), ("'ll", ["will"]),
                          ("'d", ["would", "had"])):
        base = text[:-len(ending)]
        if text.endswith(ending) and base in CONTRACTED_BASES:
            return [[base], words]
    return None


def shows_word(lists, text, word):
    """Whether `text` shows the entry of `word`, or of the word it is a form
    of, under its label."""
    for name in {word, LEMMAS.get(word, word)}:
        label = name.encode()
        for match in re.finditer(rb"(?:^|: | \| )" + re.escape(label) +
                                 rb"(?: (?:/[^/]*/|\[[^\]]*\]))?: ", text):
            if match:
                return True
    return False


def tag_counts(folder):
    """WordNet's tag counts per lemma (all word classes), or None without
    its cntlist.rev."""
    try:
        text = (pathlib.Path(folder) / "cntlist.rev").read_text("utf-8", "replace")
    except OSError:
        return None
    counts = collections.Counter()
    for line in text.splitlines():
        fields = line.split()
        if len(fields) == 3 and "%" in fields[0] and fields[2].isdigit():
            counts[fields[0].split("%", 1)[0].replace("_", " ")] += int(fields[2])
    return counts


def reader_figures(lists, words, kinds, found, counts_of_use):
    """The words of each of the four figures of what a reader sees first."""
    figures = {"found": [], "pronounced": [], "other_first": [], "contractions": [],
               "contractions_shown": [], "forms": [], "forms_other_first": []}
    for word in words:
        if not kinds[word].startswith("own"):
            continue
        as_bytes = word.encode("utf-8", "surrogateescape")
        turkish = lists.turkish_line(found[word])
        figures["found"].append(word)
        if pronounced_at_start(lists, as_bytes, turkish):
            figures["pronounced"].append(word)
        entries = own_entries(lists, as_bytes, turkish)
        if len(entries) > 1 and entry_kind(entries[0]) != "own" and any(
                entry_kind(e) == "own" for e in entries[1:]):
            figures["other_first"].append(word)
        groups = contraction_words(word)
        if groups:
            figures["contractions"].append(word)
            seen = turkish[:CONTRACTION_BYTES]
            if all(any(shows_word(lists, seen, w) for w in group) for group in groups):
                figures["contractions_shown"].append(word)
        if kinds[word] == "own:form" and counts_of_use is not None and not groups:
            heads = shown_heads(lists, as_bytes, turkish)
            if len(heads) > 1:
                figures["forms"].append(word)
                uses = [counts_of_use[h.decode("utf-8", "replace")] for h in heads]
                if uses[0] < max(uses[1:]):
                    figures["forms_other_first"].append(word)
    return figures


def print_reader_figures(figures, limit, has_counts):
    found = len(figures["found"])
    print(f"\nWhat a reader sees first, of the {found:,} words that find their own line:")
    rows = [
        ("the pronunciation at its start", "pronounced", "found"),
        ("an abbreviation's, affix's or archaic entry before the word's own",
         "other_first", "found"),
        ("contractions whose words both show in 400 bytes", "contractions_shown",
         "contractions"),
    ]
    if has_counts:
        rows.append(("forms of two words or more showing the less used first",
                     "forms_other_first", "forms"))
    for label, part, whole in rows:
        total = len(figures[whole])
        share = percent(len(figures[part]), total) if total else "    -  "
        print(f"  {label:66} {len(figures[part]):6,} of {total:6,} {share}")
    if not has_counts:
        print("  (no WordNet cntlist.rev: the forms' figure is left out)")
    if limit:
        for title, part, whole in (
                ("show no pronunciation at their start", "pronounced", "found"),
                ("show another kind of entry before their own", "other_first", None),
                ("are contractions whose words do not both show", "contractions_shown",
                 "contractions"),
                ("are forms showing the less used word first", "forms_other_first", None)):
            chosen = (figures[part] if whole is None else
                      [w for w in figures[whole] if w not in set(figures[part])])
            print(f"\nThe first {min(limit, len(chosen))} words that {title}:")
            for word in chosen[:limit]:
                print(f"  {word}")


def as_printed(line):
    """The line as a terminal prints it: fortune's and nroff's texts
    underline and accent letters by striking over them after a backspace
    ("____\\b\\b\\b\\bthis", "Jos'\\be")."""
    cells = []
    column = 0
    for char in line:
        if char == BACKSPACE:
            column = max(column - 1, 0)
            continue
        if column == len(cells):
            cells.append(char)
        elif char != "_":
            cells[column] = char
        column += 1
    return "".join(cells)


def lower_case(word):
    """The word as it stands in lower case inside a sentence: "English" is
    "english", "NOTE" "note"."""
    if not word[:1].isupper():
        return None
    return word.lower() if word.isupper() else word[:1].lower() + word[1:]


def why_nothing(lists, words, kinds):
    """Tells apart the words that show nothing only for their capital, and
    those with an apostrophe."""
    lowered = {w: lower_case(w) for w in words if kinds[w] == "nothing"}
    lowered = {w: l for w, l in lowered.items() if l}
    as_bytes = {w: l.encode("utf-8", "surrogateescape") for w, l in lowered.items()}
    found = lists.find_all(as_bytes.values())
    for word in words:
        if kinds[word] != "nothing":
            continue
        if word in as_bytes and classify(
                lists, as_bytes[word], found.get(as_bytes[word])).startswith("own"):
            kinds[word] = "nothing:capital"
        elif any(a in word for a in APOSTROPHES):
            kinds[word] = "nothing:apostrophe"
        else:
            kinds[word] = "nothing:other"


def prose_words(text):
    if BACKSPACE in text:
        text = "\n".join(as_printed(line) if BACKSPACE in line else line
                          for line in text.split("\n"))
    for token in text.split():
        for piece in WORD_JOINERS.split(token):
            word = strip_punctuation(piece)
            if word and is_countable(word):
                yield word


def strip_punctuation(piece):
    start, end = 0, len(piece)
    while start < end and unicodedata.category(piece[start])[0] in "PS":
        start += 1
    while end > start and unicodedata.category(piece[end - 1])[0] in "PS":
        end -= 1
    return piece[start:end]


def is_countable(word):
    return (any(c.isalpha() for c in word) and
            not any(c.isdigit() for c in word))


def read_input(name):
    try:
        if name == "-":
            data = sys.stdin.buffer.read()
        else:
            data = pathlib.Path(name).read_bytes()
    except OSError as error:
        raise InputError(f"{name}: {error.strerror}") from error
    # Bytes that are not UTF-8 go through to the lookup as they are.
    return data.decode("utf-8", "surrogateescape")


def count_words(names, one_per_line):
    counts = collections.Counter()
    for name in names:
        text = read_input(name)
        if one_per_line:
            for line in text.splitlines():
                word = line.strip()
                if word:
                    counts[word] = 1
        else:
            counts.update(prose_words(text))
    return counts


def percent(part, whole):
    return f"{100.0 * part / whole:5.1f} %"


def print_table(counts, kinds, one_per_line):
    """Running and distinct words of each kind; a list of words, each
    counted once, has only the one column."""
    columns = [collections.Counter()] if one_per_line else [
        collections.Counter(), collections.Counter()]
    for word, count in counts.items():
        kind = kinds[word]
        for key in {kind, kind.split(":")[0], "all"}:
            columns[0][key] += count if not one_per_line else 1
            if not one_per_line:
                columns[1][key] += 1
    titles = ["words"] if one_per_line else ["running words", "distinct words"]
    print((f"{'':52}" + "".join(f" {title:>17}  " for title in titles)).rstrip())
    for key, label in KINDS + (("all", "all words"),):
        print(f"{label:52}" + "".join(
            f" {column[key]:9,} {percent(column[key], column['all'])}  "
            for column in columns).rstrip())


def ranked(counts, order):
    """Words by falling count, ties in the order first met."""
    return sorted(counts, key=lambda word: (-counts[word], order[word]))


def shown(text):
    return text.decode("utf-8", "replace") if isinstance(text, bytes) else text


def print_examples(counts, order, kinds, found, lists, limit, one_per_line):
    for kind, title in (("another", "show another word's entry"),
                        ("nothing", "show nothing")):
        words = [w for w in ranked(counts, order)
                 if kinds[w].split(":")[0] == kind][:limit]
        print(f"\nThe {len(words)} most frequent words that {title} "
              f"({'their rank in the list' if one_per_line else 'how often they stand'}):")
        for word in words:
            line = ""
            if kind == "another":
                line = " -> " + shown(lists.english[found[word]])
            often = f"#{order[word] + 1:,}" if one_per_line else f"{counts[word]:,}"
            print(f"  {often:>8}  {word}{line}")


def print_list(counts, order, kinds, found, lists):
    for word in ranked(counts, order):
        number = found.get(word)
        line = "" if number is None else shown(lists.english[number])
        print(f"{counts[word]}\t{word}\t{kinds[word]}\t{line}")


def check_sample(counts, kinds, size, seed):
    """Up to `size` words, as many from every kind as it has to give."""
    rng = random.Random(seed)
    by_kind = collections.defaultdict(list)
    # NUL cannot stand in a program's argument.
    for word in sorted(counts):
        if "\0" not in word:
            by_kind[kinds[word]].append(word)
    for words in by_kind.values():
        rng.shuffle(words)
    queues = [by_kind[key] for key in sorted(by_kind)]
    sample = []
    while len(sample) < size and any(queues):
        for queue in queues:
            if queue and len(sample) < size:
                sample.append(queue.pop())
    return sample


def run_lookup(program, folder, words):
    """What `program -C folder -- words...` prints, one line a word."""
    answers = []
    for start in range(0, len(words), 200):
        chunk = words[start:start + 200]
        try:
            result = subprocess.run(
                [program, "-C", str(folder), "--"] + chunk,
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
        except OSError as error:
            raise InputError(f"{program}: {error.strerror}") from error
        if result.returncode not in (0, 1):
            message = result.stderr.decode("utf-8", "replace").strip()
            raise InputError(f"{program} ended with {result.returncode}: {message}")
        lines = result.stdout.split(b"\n")
        if lines[-1] == b"":
            lines.pop()
        if len(lines) != len(chunk):
            raise InputError(f"{program} printed {len(lines)} lines for "
                             f"{len(chunk)} words")
        answers.extend(lines)
    return answers


def numbered_copy(lists, folder):
    """A pair whose English list is the lists' own, byte for byte, and whose
    Turkish line n is "n": the program then prints the line it found."""
    share = folder / "share"
    share.mkdir()
    shutil.copyfile(lists.folder / "share" / "english", share / "english")
    numbers = "".join(f"{n}\n" for n in range(1, len(lists.english) + 1))
    (share / "turkish").write_text(numbers, encoding="ascii")


def check(lists, words, found, program):
    """Compares the program's answers for a sample of the words with this
    script's; returns the words on which they differ."""
    as_arguments = [w.encode("utf-8", "surrogateescape") for w in words]
    expected_turkish = []
    expected_numbers = []
    for word in words:
        number = found.get(word)
        expected_turkish.append(b"" if number is None else lists.turkish_line(number))
        expected_numbers.append(b"" if number is None else str(number + 1).encode())
    shown_turkish = run_lookup(program, lists.folder, as_arguments)
    with tempfile.TemporaryDirectory(prefix="word-coverage-") as copy:
        numbered_copy(lists, pathlib.Path(copy))
        shown_numbers = run_lookup(program, copy, as_arguments)
    differ = []
    for index, word in enumerate(words):
        if (shown_turkish[index] != expected_turkish[index] or
                shown_numbers[index] != expected_numbers[index]):
            differ.append((word, expected_numbers[index], shown_numbers[index]))
    return differ


def parse_arguments():
    repository = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(
        description="The share of words that find their entry as they stand.")
    parser.add_argument("-C", dest="folder", default=".", metavar="DIR",
                        help="the folder that holds share/english and share/turkish")
    parser.add_argument("--words", action="store_true",
                        help="each line of a FILE is one word, counted once")
    parser.add_argument("--examples", type=int, default=0, metavar="N",
                        help="the N most frequent words of another's entry and of nothing")
    parser.add_argument("--list", action="store_true",
                        help="print every distinct word with its count, kind and line found")
    parser.add_argument("--reader", action="store_true",
                        help="also what a reader sees first: pronunciations, entries "
                             "before the word's own, contractions, forms")
    parser.add_argument("--wordnet", metavar="DIR", default="/usr/share/wordnet",
                        help="where --reader finds WordNet's cntlist.rev")
    parser.add_argument("--check", type=int, default=0, metavar="N",
                        help="check N words against vorbix-lookup")
    parser.add_argument("--lookup", metavar="PROGRAM",
                        default=str(repository / "build/release/tools/vorbix-lookup"),
                        help="the vorbix-lookup that --check runs")
    parser.add_argument("--seed", type=int, default=1,
                        help="the seed of --check's sample")
    parser.add_argument("files", nargs="+", metavar="FILE",
                        help="English text, or - for standard input")
    arguments = parser.parse_args()
    for option in ("examples", "check"):
        if getattr(arguments, option) < 0:
            parser.error(f"--{option} takes a number of 0 or more")
    return arguments


def main():
    arguments = parse_arguments()
    lists = WordLists(pathlib.Path(arguments.folder))
    counts = count_words(arguments.files, arguments.words)
    if not counts:
        raise InputError("no words to count in " + ", ".join(arguments.files))
    order = {word: index for index, word in enumerate(counts)}
    as_bytes = {word: word.encode("utf-8", "surrogateescape") for word in counts}
    by_bytes = lists.find_all(as_bytes.values())
    found = {word: by_bytes[b] for word, b in as_bytes.items() if b in by_bytes}
    kinds = {word: classify(lists, as_bytes[word], found.get(word)) for word in counts}
    why_nothing(lists, counts, kinds)

    if arguments.list:
        print_list(counts, order, kinds, found, lists)
        return 0
    print(f"{arguments.folder}: {len(lists.english):,} English lines; "
          f"{'words of' if arguments.words else 'prose of'} {', '.join(arguments.files)}")
    print_table(counts, kinds, arguments.words)
    if arguments.examples:
        print_examples(counts, order, kinds, found, lists, arguments.examples,
                       arguments.words)
    if arguments.reader:
        use = tag_counts(arguments.wordnet)
        figures = reader_figures(lists, ranked(counts, order), kinds, found, use)
        print_reader_figures(figures, arguments.examples, use is not None)
    if arguments.check:
        sample = check_sample(counts, kinds, arguments.check, arguments.seed)
        differ = check(lists, sample, found, arguments.lookup)
        if differ:
            print(f"\n--check: vorbix-lookup disagrees on {len(differ)} of "
                  f"{len(sample)} words:")
            for word, expected, got in differ:
                print(f"  {word}: line {shown(expected) or 'none'} here, "
                      f"{shown(got) or 'none'} by {arguments.lookup}")
            return 1
        print(f"\n--check: vorbix-lookup shows the same line as this script "
              f"for all {len(sample)} words checked")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except InputError as error:
        print(f"word-coverage.py: {error}", file=sys.stderr)
        sys.exit(2)
