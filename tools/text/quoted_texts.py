#!/usr/bin/env python3
"""Copies texts that a Markdown design note quotes into the language files, and
checks the files against them, so given texts are never retyped.

A section is the part of the note from a heading line that contains HEADING up
to the next heading of the same level. Inside it, a table row whose first cell
is a `KEY` and whose second cell starts with a quoted text gives that key's
text; a cell of several quoted texts ("19 entries: "a", "b", ...",
"0: "a" 1: "b" ...") gives an array, entry by entry. The quoted texts are
taken as written: the note writes a line break as the two characters \\n,
which is also the escape of the language files.

  quoted_texts.py rows NOTE.md HEADING
      prints the section's rows as language-file lines (KEY = "text").
  quoted_texts.py check NOTE.md HEADING FILE.txt [KEY ...]
      compares the section's rows (or only the KEYs named) with the plain
      texts that FILE.txt assigns; prints each difference, exits 1 on any.
  quoted_texts.py quotes NOTE.md HEADING FILE.txt
      lists every quoted text of the section, prose included, that FILE.txt
      holds nowhere, not even inside a longer text: a reviewing aid for the
      texts the prose quotes (composed pieces, counters, words of a rule).

Run from anywhere; FILE.txt is read as UTF-8.
"""
import re
import sys

ROW = re.compile(r"^\|\s*`([A-Z0-9_a-z]+)`\s*\|(.*?)\|")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
ASSIGN = re.compile(r'^([A-Za-z0-9_]+)(?:\[(\d+)\])?\s*=\s*"((?:[^"\\]|\\.)*)"\s*$')


def section(path, heading):
    lines = open(path, encoding="utf-8").read().split("\n")
    start = next((i for i, l in enumerate(lines) if l.startswith("#") and heading in l), None)
    if start is None:
        sys.exit(f"no heading with {heading!r} in {path}")
    level = len(lines[start]) - len(lines[start].lstrip("#"))
    end = len(lines)
    for i in range(start + 1, len(lines)):
        l = lines[i]
        if l.startswith("#") and len(l) - len(l.lstrip("#")) <= level:
            end = i
            break
    return lines[start:end]


def rows(lines):
    """(key, index or None, text) for every quoted table row, in note order."""
    out = []
    for l in lines:
        m = ROW.match(l)
        if not m:
            continue
        key, cell = m.group(1), m.group(2).strip()
        texts = QUOTED.findall(cell)
        if not texts:
            continue
        if cell.startswith('"') and len(texts) == 1:
            out.append((key, None, texts[0]))
        elif re.match(r"^\d+ (entries|items)\b", cell) or re.match(r'^0: "', cell):
            out.extend((key, i, t) for i, t in enumerate(texts))
    return out


def file_texts(path):
    """Plain assignments of a language file: (key, index or None) -> text."""
    texts = {}
    for l in open(path, encoding="utf-8").read().split("\n"):
        m = ASSIGN.match(l)
        if m:
            texts[(m.group(1), None if m.group(2) is None else int(m.group(2)))] = m.group(3)
    return texts


def name(key, index):
    return key if index is None else f"{key}[{index}]"


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    mode, note, heading = argv[0], argv[1], argv[2]
    lines = section(note, heading)
    if mode == "rows":
        for key, index, text in rows(lines):
            print(f'{name(key, index)} = "{text}"')
        return 0
    if mode == "check" and len(argv) >= 4:
        texts = file_texts(argv[3])
        only = set(argv[4:])
        bad = 0
        for key, index, text in rows(lines):
            if only and key not in only:
                continue
            have = texts.get((key, index))
            if have != text:
                bad += 1
                print(f"{name(key, index)}:\n  note: \"{text}\"\n  file: " +
                      ("(no plain text)" if have is None else f'"{have}"'))
        print(f"{bad} difference(s)")
        return 1 if bad else 0
    if mode == "quotes" and len(argv) == 4:
        content = open(argv[3], encoding="utf-8").read()
        seen = set()
        for l in lines:
            for q in QUOTED.findall(l):
                if q and q not in seen and q not in content:
                    seen.add(q)
                    print(f'"{q}"')
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
