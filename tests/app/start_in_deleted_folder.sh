#!/bin/sh
# Started in a working folder that has been deleted, the program must run
# as it does without its data files: it names both testament files as not
# found and keeps running (it waits at its splash) until it is stopped.
# Waits for what it looks for, not for a fixed time: a loaded machine only
# makes it slower.
set -eu
program=$1
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { cat "$tmp/out.txt" >&2; echo "FAIL: $*" >&2; exit 1; }
names_both() {
  grep -q NOVO.DAT "$tmp/out.txt" && grep -q VELHO.DAT "$tmp/out.txt"
}

mkdir "$tmp/gone"
(cd "$tmp/gone" && rmdir "$tmp/gone" &&
   exec env QT_QPA_PLATFORM=offscreen "$program" >"$tmp/out.txt" 2>&1) &
pid=$!
waited=0
until names_both; do
  kill -0 "$pid" 2>/dev/null || fail "ended before naming both data files"
  [ "$waited" -lt 1200 ] || fail "no data file named in 120 s"
  sleep 0.1
  waited=$((waited + 1))
done
# Named them: it must still be up, at its splash, until it is stopped.
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "ended after naming the data files"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "start in a deleted folder passed"
