#!/usr/bin/env python3
"""Every verse of an imported translation against SWORD's own rendering.

usage: compare_with_diatheke.py DIATHEKE_OUTPUT FOLDER [--ignore-spaces]

DIATHEKE_OUTPUT is `diatheke -b MODULE -f plain -k "Gen 1:1-Rev 22:21"`;
FOLDER is what orvalia-import wrote from the module's OSIS export. Each
verse diatheke prints must be found whole, in order, in the verse lines of
VELHO.DAT and NOVO.DAT (the import may put a psalm's canonical title before
it). Both sides are compared after the import's own text rules (typographic
quotes, dashes and the ellipsis in plain form, invisible characters out),
with USFM markers and Strong's numbers that diatheke prints taken out and
case folded (diatheke prints a divine name in capitals). With
--ignore-spaces, spaces do not count: diatheke's plain rendering of some
modules joins the words on either side of a note. Exit status 1, listing
the first verses, when any verse is not found whole.
"""
import re
import sys
import unicodedata

KEY = re.compile(r'^\s*((?:I{1,3} )?[A-Z][A-Za-z ]*?) (\d+):(\d+): ?(.*)$')
# The 66 books as diatheke names them; a module's other books (the
# deuterocanon) are skipped by the import and by this comparison.
CANON = set(
    'Genesis|Exodus|Leviticus|Numbers|Deuteronomy|Joshua|Judges|Ruth|'
    'I Samuel|II Samuel|I Kings|II Kings|I Chronicles|II Chronicles|Ezra|'
    'Nehemiah|Esther|Job|Psalms|Proverbs|Ecclesiastes|Song of Solomon|'
    'Isaiah|Jeremiah|Lamentations|Ezekiel|Daniel|Hosea|Joel|Amos|Obadiah|'
    'Jonah|Micah|Nahum|Habakkuk|Zephaniah|Haggai|Zechariah|Malachi|Matthew|'
    'Mark|Luke|John|Acts|Romans|I Corinthians|II Corinthians|Galatians|'
    'Ephesians|Philippians|Colossians|I Thessalonians|II Thessalonians|'
    'I Timothy|II Timothy|Titus|Philemon|Hebrews|James|I Peter|II Peter|'
    'I John|II John|III John|Jude|Revelation of John'.split('|'))
PLAIN = [('\u2019', "'"), ('\u2018', "'"), ('\u201c', '"'), ('\u201d', '"'),
         ('\u2014', '-'), ('\u2013', '-'), ('\u2026', '...'), ('\u00a0', ' ')]


def norm(text, ignore_spaces):
    text = re.sub(r'\\\+?[A-Za-z]+[0-9]*\*?', '', text)
    text = re.sub(r'<[A-Za-z]?[0-9]+[a-z]?>', '', text)
    for a, b in PLAIN:
        text = text.replace(a, b)
    text = ''.join(c for c in text
                   if unicodedata.category(c) not in ('Cc', 'Cf'))
    text = ' '.join(text.split()).lower()
    return text.replace(' ', '') if ignore_spaces else text


def main():
    diatheke, folder = sys.argv[1], sys.argv[2]
    ignore_spaces = '--ignore-spaces' in sys.argv[3:]
    expected = []
    with open(diatheke, encoding='utf-8', errors='replace') as f:
        for line in f:
            m = KEY.match(line.rstrip('\n'))
            if m and m.group(1) in CANON:
                expected.append((m.group(1), m.group(2), m.group(3),
                                 norm(m.group(4), ignore_spaces)))
    ours = []
    for name in ('VELHO.DAT', 'NOVO.DAT'):
        with open(folder + '/' + name, encoding='latin-1') as f:
            for line in f:
                m = re.match(r'^(\d+) (.*)$', line.rstrip('\r\n'))
                if m:
                    ours.append(norm(m.group(2), ignore_spaces))
    at = 0
    bad = 0
    for book, chapter, verse, text in expected:
        if not text:
            continue
        k = at
        while k < len(ours) and k < at + 3 and text not in ours[k]:
            k += 1
        if k < len(ours) and text in ours[k]:
            at = k + 1
            continue
        bad += 1
        if bad <= 10:
            print('not whole: %s %s:%s | %s' % (book, chapter, verse, text[:120]))
    print('%d verses compared, %d not found whole' % (len(expected), bad))
    return 1 if bad or not expected else 0


if __name__ == '__main__':
    sys.exit(main())
