#!/bin/bash
# The search's hit list as a blind reader meets it with the Orca screen
# reader: for "amor" (121 hits) and "de" (3000 hits) in the New Testament,
# the time from the Tab that brings the focus into the hit list to the first
# words Orca says there, and what it says. Needs Xvfb, openbox, dbus-launch,
# the accessibility bus, Orca and xdotool (installed when missing); prints
# SKIP without them.
#   [TERMS="amor de"] screen_reader_focus.sh BUILD_DIR [LOG_DIR]
set -u
build=$(cd "$1" && pwd)
exe=$build/app/orvalia
# What it runs, installed when missing (the tests do not need them).
"$(dirname "$0")/../scripts/ensure-packages" orca at-spi2-core dbus-x11 \
  openbox xvfb xdotool python3 || true
for tool in Xvfb xdotool openbox dbus-launch orca python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || { echo "SKIP: no $bus_launcher"; exit 77; }
logs=${2:-$(mktemp -d)}
mkdir -p "$logs"

# pass TERM: one start of the program under Orca; writes $logs/TERM.*
pass() {
  local term=$1 out=$logs/$1 pids=()
  rm -rf "$out"; mkdir -p "$out/home" "$out/run" "$out/data"
  chmod 700 "$out/run"
  cp "$build"/data/*.DAT "$build"/data/*.IDX "$out/data/"
  local display=:$((500 + $$ % 200))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  (
    export DISPLAY=$display HOME=$out/home XDG_CONFIG_HOME=$out/home/.config
    export XDG_RUNTIME_DIR=$out/run
    eval "$(dbus-launch --sh-syntax)"
    bus=$DBUS_SESSION_BUS_PID
    "$bus_launcher" --launch-immediately >/dev/null 2>&1 & launcher=$!
    sleep 1
    openbox >/dev/null 2>&1 & wm=$!
    sleep 1
    # What Orca says is in its log, whether a voice speaks it or not.
    orca --replace -d braille --debug-file="$out/orca.log" \
      >/dev/null 2>&1 & reader=$!
    sleep 5
    (cd "$out/data" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe") \
      >"$out/app.err" 2>&1 & app=$!
    sleep 4
    x() { xdotool "$@" >/dev/null 2>&1; }
    mark() { echo "$1 $(date +%s.%N)" >>"$out/marks.txt"; }
    main=$(xdotool search --onlyvisible --pid "$app" --name "Gratuita" | head -1)
    splash=$(xdotool search --onlyvisible --pid "$app" | grep -v "^$main$" | head -1)
    [ -n "$splash" ] && { x windowfocus --sync "$splash"; x key Return; }
    sleep 2
    x windowactivate --sync "$main"
    x key alt+c
    sleep 3
    x type --delay 50 "$term"
    # Term, view, check box, copy, print: the New Testament's search.
    x key --delay 100 Tab Tab Tab Tab Tab space
    sleep 5
    # The Old Testament's button, Fechar, the hit list.
    x key Tab; sleep 2; x key Tab; sleep 2
    mark focus-hits; x key Tab; sleep 25
    mark hit; x key Down; sleep 6
    mark end
    sleep 2  # Orca writes its log as it goes
    kill "$app" "$reader" "$wm" "$launcher" "$bus" 2>/dev/null
  )
  kill "${pids[@]}" 2>/dev/null
  wait 2>/dev/null
}

said() {
  python3 - "$logs/$1" <<'PY'
import re, sys
out = sys.argv[1]
marks = [(l.split()[0], float(l.split()[1]) % 86400) for l in open(out + '/marks.txt')]
said = []
for line in open(out + '/orca.log', encoding='utf-8', errors='replace'):
    m = re.match(r'(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: \'(.*?)\'', line)
    if m:
        h, mi, s, text = m.groups()
        said.append((int(h) * 3600 + int(mi) * 60 + float(s), text.strip()))
for (name, start), (_, end) in zip(marks, marks[1:]):
    words = [(t - start, w) for t, w in said if start <= t < end and w and w != 'tab']
    if words:
        print(f'{name}: after {words[0][0]:.2f} s: ' + ' / '.join(w for _, w in words))
    else:
        print(f'{name}: nothing said in {end - start:.0f} s')
PY
}

for term in ${TERMS:-amor de}; do
  pass "$term"
  echo "== $term"
  said "$term"
done
