#!/bin/bash
# What a screen reader hears from the program started as its users start it,
# driven by keys under an X server: a chapter turned by the keys is said by
# its name where the caret moves nowhere, and the hit list gives its true number of rows and the place of
# the row the keys are on.
#   heard_by_screen_reader.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
exe=$build/app/orvalia
probe=$(cd "$(dirname "$0")" && pwd)/screen_reader_probe.py
. "$(dirname "$0")/desktop_session.sh"
desktop_start
tmp=$desktop_tmp
mkdir -p "$tmp/data"
cp "$build"/data/*.DAT "$build"/data/*.IDX "$tmp/data/"

# listen REGEX: notes what the program says from now on, until it says
# REGEX, in $tmp/heard; started before the program, which learns at its
# start that someone listens.
listen() {
  /usr/bin/python3 "$probe" heard "$1" "$DESKTOP_WAIT" >"$tmp/heard" 2>&1 &
  listener=$!
  wait_until "$DESKTOP_WAIT" grep -qx listening "$tmp/heard" ||
    fail "the listener did not start: $(cat "$tmp/heard")"
}

# heard_in_order LINES...: once the listener heard its words, what it heard
# is LINES, in order.
heard_in_order() {
  wait "$listener" || fail "not heard: $(tr '\n' '|' <"$tmp/heard")"
  local want
  want=$(printf '%s\n' listening "$@")
  [ "$(cat "$tmp/heard")" = "$want" ] ||
    fail "heard $(tr '\n' '|' <"$tmp/heard"), not $(tr '\n' '|' <<<"$want")"
}

# rows_are "COUNT FOCUSED": the hit list, as a screen reader counts it.
rows_are() {
  [ "$(/usr/bin/python3 "$probe" list "$app" "Ocorrências")" = "$1" ]
}

case_name=chapter-turned
# Opened at a verse, the first turn moves the caret up to the new heading,
# which a screen reader reads itself; from there the turns are said.
listen "^João 4$"
program_start "$tmp/data" -- "Jo 3:16" && {
  wait_other_window
  wait_text "^João 3\b"
  keys ctrl+Next
  wait_text "^João 4\b"
  keys ctrl+Next
  wait_text "^João 5\b"
  keys alt+Left
  heard_in_order "João 5" "João 4"
  program_stop
}
kill "$listener" 2>/dev/null

case_name=hit-list
program_start "$tmp/data" -- && {
  await_focus "$main"
  keys alt+c
  wait_other_window
  wait_text "^Busca Palavra Chave$"
  type_text amor
  # Term, view, check box, copy, print: the New Testament's search; then
  # the Old Testament's, Fechar, the hits.
  keys Tab Tab Tab Tab Tab space
  wait_text "^121 Ocorrências"
  keys Tab Tab Tab End
  wait_until "$DESKTOP_WAIT" rows_are "121 120" ||
    fail "after End: $(/usr/bin/python3 "$probe" list "$app" "Ocorrências")"
  keys Up Up Home Down
  wait_until "$DESKTOP_WAIT" rows_are "121 1" ||
    fail "after Home, Down: $(/usr/bin/python3 "$probe" list "$app" "Ocorrências")"
  program_stop
}

desktop_finish
