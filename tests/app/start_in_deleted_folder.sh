#!/bin/sh
# Started in a working folder that has been deleted, the program must run
# as it does without its data files: it names both testament files as not
# found and keeps running (it waits at its splash) until it is stopped;
# exit code 124 is timeout's stop.
set -eu
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { cat "$tmp/out.txt" >&2; echo "FAIL: $*" >&2; exit 1; }

mkdir "$tmp/gone"
rc=0
(cd "$tmp/gone" && rmdir "$tmp/gone" && QT_QPA_PLATFORM=offscreen \
   timeout 4 "$program" >"$tmp/out.txt" 2>&1) || rc=$?
[ "$rc" -eq 124 ] || fail "ended with $rc"
for name in NOVO.DAT VELHO.DAT; do
  grep -q "$name" "$tmp/out.txt" || fail "$name not named as missing"
done
echo "start in a deleted folder passed"
