#!/usr/bin/python3
"""What a screen reader learns from the program, through the accessibility bus.

    screen_reader_probe.py heard REGEX SECONDS
        Listens for notifications shown (what a screen reader reads out of
        a program's own accord) until one's name matches REGEX; prints every
        one heard, one a line, and exits 0 on the match, 1 after SECONDS.
        Start it before the program: the program learns at its start that
        someone listens.

    screen_reader_probe.py list PID NAME
        Prints the number of rows of the list named NAME in the program with
        process PID, and the index of its focused row (-1 for none), as a
        screen reader counts them ("32 of 121"); exits 1 when there is no
        such list.

    screen_reader_probe.py top PID NAME
        Asks the text control named NAME in the program with process PID,
        as a screen reader asks, which character lies at its top left
        corner, and prints the line of the text (a verse) that holds it;
        exits 1 when there is no such control.
"""
import re
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

MAX_DEPTH = 12
# Inside a text's frame and margin, on its first line.
INSET = 8


def applications(pid):
    """The accessible applications of process PID."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except GLib.Error:
            continue
        yield app


def heard(pattern, seconds):
    status = {"code": 1}

    def on_event(event):
        source = event.source
        try:
            if event.detail1 != 1 or source.get_role() != Atspi.Role.NOTIFICATION:
                return
            # Its name as it is now: the one kept from the last time may be
            # stale, as name changes are not listened for here.
            source.clear_cache()
            name = source.get_name()
        except GLib.Error:
            return
        print(name, flush=True)
        if pattern.search(name):
            status["code"] = 0
            Atspi.event_quit()

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:showing")
    print("listening", flush=True)
    GLib.timeout_add(int(seconds * 1000), lambda: Atspi.event_quit())
    Atspi.event_main()
    return status["code"]


def find_list(node, name, depth=0):
    if node is None or depth > MAX_DEPTH:
        return None
    try:
        if node.get_role() == Atspi.Role.LIST and node.get_name() == name:
            return node
        count = node.get_child_count()
    except GLib.Error:
        return None
    if node.get_role() == Atspi.Role.LIST:
        return None  # a list's rows hold no list
    for i in range(count):
        found = find_list(node.get_child_at_index(i), name, depth + 1)
        if found is not None:
            return found
    return None


def list_rows(pid, name):
    for app in applications(pid):
        rows = find_list(app, name)
        if rows is None:
            return 1
        focused = -1
        for r in range(rows.get_child_count()):
            row = rows.get_child_at_index(r)
            if row.get_state_set().contains(Atspi.StateType.FOCUSED):
                focused = row.get_index_in_parent()
                break
        print(rows.get_child_count(), focused)
        return 0
    return 1


def find_text(node, name, depth=0):
    if node is None or depth > MAX_DEPTH:
        return None
    try:
        if node.get_name() == name and "Text" in node.get_interfaces():
            return node
        for i in range(node.get_child_count()):
            found = find_text(node.get_child_at_index(i), name, depth + 1)
            if found is not None:
                return found
    except GLib.Error:
        pass
    return None


def top_paragraph(pid, name):
    for app in applications(pid):
        text = find_text(app, name)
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


def main():
    if sys.argv[1] == "top":
        return top_paragraph(int(sys.argv[2]), sys.argv[3])
    if sys.argv[1] == "heard":
        return heard(re.compile(sys.argv[2]), float(sys.argv[3]))
    if sys.argv[1] == "list":
        return list_rows(int(sys.argv[2]), sys.argv[3])
    return 2


if __name__ == "__main__":
    sys.exit(main())
