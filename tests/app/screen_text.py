#!/usr/bin/python3
"""Waits until the program shows a text, as a screen reader reads it.

    screen_text.py PID REGEX SECONDS

Walks the accessibility tree of the program with process PID (window titles,
labels, fields, list rows) until a name or a text matches REGEX, prints that
text and exits 0; after SECONDS, prints what it saw last to standard error
and exits 1.
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Deep enough for a dialog's controls inside the window's frames; a list's
# rows are its children.
MAX_DEPTH = 12


def texts(node, depth=0):
    if node is None or depth > MAX_DEPTH:
        return
    try:
        name = node.get_name()
    except gi.repository.GLib.Error:
        return
    if name:
        yield name
    if "Text" in node.get_interfaces():
        try:
            yield Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
        except gi.repository.GLib.Error:
            pass
    for i in range(node.get_child_count()):
        yield from texts(node.get_child_at_index(i), depth + 1)


def program_texts(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return list(texts(app))
        except gi.repository.GLib.Error:
            continue
    return []


def main():
    pid, pattern, seconds = int(sys.argv[1]), re.compile(sys.argv[2]), float(sys.argv[3])
    end = time.monotonic() + seconds
    seen = []
    while True:
        seen = program_texts(pid)
        for text in seen:
            if pattern.search(text):
                print(text)
                return 0
        if time.monotonic() >= end:
            print("shown: " + " | ".join(seen), file=sys.stderr)
            return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
