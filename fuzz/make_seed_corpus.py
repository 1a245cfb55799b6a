#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus into fuzz/corpus/<target>/.

The seeds are made-up text, no scripture. They start the fuzzer at the
inputs it would take long to grow by itself: lines longer than one read of
the search (539 characters), more hits than the search keeps (3000), enough
lines for the busy cursor to move on, and the data's own quirks (CR LF,
lone CR, Ctrl-Z, zero bytes, Latin-1 accents). Run it again after changing
it; the files it writes are committed.
"""
import pathlib

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
LATIN1 = "latin-1"


def search_input(exact, term, text, limit=255):
    """The search_engine_fuzzer's input: flags, term length, position limit
    (as a fraction of 255 of the file), term, then the testament file."""
    term_bytes = term.encode(LATIN1)
    assert len(term_bytes) < 8
    return (bytes([1 if exact else 0, len(term_bytes), limit]) + term_bytes +
            text.encode(LATIN1))


def caption_input(text):
    return text.encode(LATIN1)


def text_routines_input(flags, text, find, repl):
    """flags, then the text, the term and the replacement, split at the
    offsets that bytes 1 and 2 give."""
    text_b, find_b, repl_b = (s.encode(LATIN1) for s in (text, find, repl))
    rest = text_b + find_b + repl_b
    assert len(text_b) <= 255 and len(find_b) <= 255
    assert len(text_b) <= len(rest) and len(find_b) <= len(rest) - len(text_b)
    return bytes([flags, len(text_b), len(find_b)]) + rest


def chapter(number, lines):
    return "Livro %d\r\n" % number + "".join(
        "%d %s\r\n" % (i + 1, line) for i, line in enumerate(lines))


SEARCH = {
    # One line far longer than a read, the term in several of its pieces
    # and across a cut.
    "long_line": search_input(
        True, "alvo",
        chapter(1, ["x" * 10 + "alvo" + "." * 523 + "alvo" + "y" * 1400 +
                    "alvo"])),
    # A line without any line end, as some files are made.
    "no_line_end": search_input(
        False, "ALVO", ("palavra alvo " * 200).rstrip()),
    # More hits than the search keeps: it stops at 3000 and goes on.
    "hit_limit": search_input(
        True, "a", "".join(chapter(c, ["a"] * 800) for c in range(1, 5))),
    # Many lines without a hit before one: the busy cursor moves on.
    "busy_count": search_input(
        True, "fim", chapter(1, ["nada"] * 1500) + chapter(2, ["o fim"])),
    # A hit past the position limit stops the scan early.
    "position_limit": search_input(
        True, "sim", chapter(1, ["sim", "n\u00e3o"] * 40), limit=30),
    # Folded mode with accents and capitals; lone CR, tab and Ctrl-Z.
    "accents": search_input(
        False, "acao",
        chapter(1, ["A\u00c7\u00c3O", "a\u00e7\u00e3o\tcontinua",
                    "meio\rlinha acao", "fim\x1a acao depois"])),
    "zero_bytes": search_input(
        True, "um", chapter(1, ["um\x00dois", "tr\u00eas um"])),
}

CAPTIONS = {
    "captions": caption_input("".join("Livro %d\r\n" % i for i in range(270))),
    "long_captions": caption_input(
        "x" * 62 + "\r\n" + "y" * 63 + "\r\n" + "z" * 300 + "\n" + "fim"),
    "odd_line_ends": caption_input("um\rdois\n\r\ntr\u00eas\x1a\r\n\x00\r\n"),
}

TEXT_ROUTINES = {
    "replace": text_routines_input(
        0, "o alvo e o ALVO, alvo", "alvo", "[alvo]"),
    "accents": text_routines_input(
        0xFF, "Cora\u00e7\u00e3o \u00c9 \u00e0s \u00d1 \u00e8\t\r\n fim",
        "\u00e7\u00e3", "ca"),
    "empty_term": text_routines_input(3, "texto", "", "x"),
}


def main():
    for target, seeds in (("search_engine", SEARCH),
                          ("caption_file", CAPTIONS),
                          ("text_routines", TEXT_ROUTINES)):
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.iterdir():
            old.unlink()
        for name, data in seeds.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
