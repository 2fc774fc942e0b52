#!/usr/bin/env python3
"""Writes every character the game can show into OUTPUT, one line: printable ASCII and every
character of the given files (the content and the sources, where the interface's texts live).
The browser build cuts its fonts down to these. Usage: font_characters.py OUTPUT FILE..."""
import sys


def main(output, files):
    characters = {chr(code) for code in range(0x20, 0x7F)}
    for name in files:
        with open(name, encoding="utf-8", errors="ignore") as text:
            characters.update(c for c in text.read() if c.isprintable() and c != "\ufeff")
    with open(output, "w", encoding="utf-8") as out:
        out.write("".join(sorted(characters)) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
