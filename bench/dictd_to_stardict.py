#!/usr/bin/env python3
"""Writes a StarDict copy of a dictd dictionary, for sdcv to compare with.

    dictd_to_stardict.py INDEX OUT_DIR

INDEX is a dictd .index file with its .dict.dz (or .dict) beside it; OUT_DIR
receives NAME.ifo, NAME.idx and NAME.dict, NAME being the index's base name.
stardict-tools' dictd2dic keeps dictd's own order of the headwords, whose
binary search then misses words such as "the"; StarDict wants them in the
order of g_ascii_strcasecmp, ties broken by strcmp, which is what this sorts
by.
"""

import gzip
import os
import struct
import sys

DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def number(text):
    value = 0
    for c in text:
        value = value * 64 + DIGITS.index(c)
    return value


def ascii_lower(word):
    return bytes(c + 32 if 65 <= c <= 90 else c for c in word)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    index, out = sys.argv[1], sys.argv[2]
    base = index[: -len(".index")] if index.endswith(".index") else index
    name = os.path.basename(base)
    if os.path.exists(base + ".dict.dz"):
        with gzip.open(base + ".dict.dz") as f:
            data = f.read()
    else:
        with open(base + ".dict", "rb") as f:
            data = f.read()
    entries = []
    with open(index, "rb") as f:
        for line in f:
            fields = line.rstrip(b"\n").split(b"\t")
            if len(fields) < 3 or fields[0].startswith(b"00database") or \
                    fields[0].startswith(b"00-database"):
                continue
            start, size = number(fields[1].decode()), number(fields[2].decode())
            entries.append((fields[0], data[start:start + size]))
    entries.sort(key=lambda e: (ascii_lower(e[0]), e[0]))
    os.makedirs(out, exist_ok=True)
    idx = bytearray()
    offset = 0
    with open(os.path.join(out, name + ".dict"), "wb") as f:
        for word, text in entries:
            f.write(text)
            idx += word + b"\0" + struct.pack(">II", offset, len(text))
            offset += len(text)
    with open(os.path.join(out, name + ".idx"), "wb") as f:
        f.write(idx)
    with open(os.path.join(out, name + ".ifo"), "w", encoding="utf-8") as f:
        f.write("StarDict's dict ifo file\nversion=2.4.2\n"
                f"wordcount={len(entries)}\nidxfilesize={len(idx)}\n"
                f"bookname={name}\nsametypesequence=m\n")


if __name__ == "__main__":
    main()
