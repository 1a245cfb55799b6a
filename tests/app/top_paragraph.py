#!/usr/bin/python3
"""Prints the paragraph at the top of a text the program shows.

    top_paragraph.py PID NAME

Finds the text control named NAME in the program with process PID, asks it,
as a screen reader asks, which character lies at its top left corner, and
prints the line of the text (a verse) that holds it; exits 1 when there is
no such control.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MAX_DEPTH = 12
# Inside the text's frame and margin, on its first line.
INSET = 8


def find(node, name, depth=0):
    if node is None or depth > MAX_DEPTH:
        return None
    try:
        if node.get_name() == name and "Text" in node.get_interfaces():
            return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), name, depth + 1)
            if found is not None:
                return found
    except gi.repository.GLib.Error:
        pass
    return None


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except gi.repository.GLib.Error:
            continue
        text = find(app, name)
        if text is None:
            continue
        box = text.get_extents(Atspi.CoordType.SCREEN)
        offset = Atspi.Text.get_offset_at_point(
            text, box.x + INSET, box.y + INSET, Atspi.CoordType.SCREEN)
        if offset < 0:
            continue
        # The paragraph: from the line break before the offset to the one
        # after it.
        whole = Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
        start = whole.rfind("\n", 0, offset) + 1
        end = whole.find("\n", offset)
        print(whole[start:end if end >= 0 else len(whole)].strip())
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
