#!/usr/bin/env python3
"""Builds english.cat and dutch.cat from catalogue.tsv.

The program embeds the two .cat files byte for byte, so they are committed;
run this after editing catalogue.tsv:  python3 make_catalogues.py [--check]

Both catalogues hold lines 0 to 658 in Windows-1252, each line followed by
CR LF; lines that no window reads are a single "'". The Dutch catalogue ends
with one NUL byte after its last CR LF, as it always has.
With --check nothing is written: the script fails when a .cat file differs
from what the table gives.
"""

import pathlib
import sys

LINE_COUNT = 659
PLACEHOLDER = "'"
HERE = pathlib.Path(__file__).resolve().parent


def read_table(path):
    english = [PLACEHOLDER] * LINE_COUNT
    dutch = [PLACEHOLDER] * LINE_COUNT
    seen = set()
    with open(path, encoding="utf-8", newline="") as table:
        for number, raw in enumerate(table, start=1):
            row = raw.rstrip("\r\n")
            if not row or row.startswith("#"):
                continue
            fields = row.split("\t")
            if len(fields) != 4:
                sys.exit(f"{path.name}:{number}: expected 4 tab-separated columns, found {len(fields)}")
            line, en, nl, _reader = fields
            index = int(line)
            if not 0 <= index < LINE_COUNT:
                sys.exit(f"{path.name}:{number}: line {index} is outside 0..{LINE_COUNT - 1}")
            if index in seen:
                sys.exit(f"{path.name}:{number}: line {index} is listed twice")
            seen.add(index)
            for text in (en, nl):
                if text in ("", PLACEHOLDER):
                    sys.exit(f"{path.name}:{number}: line {index} needs a real text in both languages")
            english[index] = en
            dutch[index] = nl
    return english, dutch


def encode(lines, trailer):
    data = b"".join(text.encode("cp1252") + b"\r\n" for text in lines)
    return data + trailer


def main():
    check = "--check" in sys.argv[1:]
    english, dutch = read_table(HERE / "catalogue.tsv")
    outputs = {
        HERE / "english.cat": encode(english, b""),
        HERE / "dutch.cat": encode(dutch, b"\x00"),
    }
    stale = []
    for path, data in outputs.items():
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path.name)
        else:
            path.write_bytes(data)
    if stale:
        sys.exit("out of date: " + ", ".join(stale) + " (run make_catalogues.py)")


if __name__ == "__main__":
    main()
