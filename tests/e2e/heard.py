#!/usr/bin/python3
"""Whether a screen reader has said each of the texts, in their order, in the
speech it wrote to a file after a byte offset:
    heard.py FILE OFFSET TEXT...
Exits 0 when it has, 1 when not (yet).

Speech is matched loosely, by its words and figures alone: screen readers and
their releases differ in how they read punctuation ("75%" is "75 percent",
"kg/year" may be "kg slash year"), in the role words they add ("push button"
or "button") and in where they break a text. A few such words may stand
between two words of a text; nothing else may.
"""

import re
import sys

# The words a screen reader may put between two words of a text.
GAP = 3


def words(text):
    return re.findall(r"\w+", text.lower())


def said(heard, text, start):
    """Where the words of text end in heard when they are said from start on
    (-1 when they are not)."""
    wanted = words(text)
    for first in range(start, len(heard)):
        if heard[first] != wanted[0]:
            continue
        at = first
        for word in wanted[1:]:
            window = heard[at + 1:at + 2 + GAP]
            if word not in window:
                break
            at += 1 + window.index(word)
        else:
            return at + 1
    return -1


def main():
    path, offset, texts = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    with open(path, "rb") as speech:
        speech.seek(offset)
        heard = words(speech.read().decode("utf-8", "replace"))
    at = 0
    for text in texts:
        at = said(heard, text, at)
        if at < 0:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
