#!/bin/sh
# orvalia-import as a user meets it on the command line: --help prints the
# usage in Portuguese on standard output with status 0; a mistake prints it
# on standard error with status 2; a refusal is one Portuguese line with
# status 1; a FIFO given as the Bible is refused at once, not waited on.
set -eu
import=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

out=$("$import" --help 2>"$dir/err") || fail "--help: status $?"
printf '%s\n' "$out" | grep -q '^uso: orvalia-import' || fail "--help: no usage"
[ ! -s "$dir/err" ] || fail "--help wrote on standard error"

status=0
"$import" --nada >"$dir/out" 2>"$dir/err" || status=$?
[ "$status" -eq 2 ] || fail "unknown option: status $status"
grep -q '^uso: orvalia-import' "$dir/err" || fail "unknown option: no usage"

mkfifo "$dir/fila.xml"
status=0
timeout 20 "$import" "$dir/fila.xml" "$dir/TST" 2>"$dir/err" || status=$?
[ "$status" -eq 1 ] || fail "FIFO: status $status"
grep -q 'fila.xml: não é um arquivo comum' "$dir/err" || fail "FIFO: $(cat "$dir/err")"
[ ! -e "$dir/TST" ] || fail "FIFO: a folder was written"
# A file name that would clear the screen is named with its control
# characters shown.
status=0
bad=$(printf 'b\033[2J\302\233.xml')
printf '<x>' >"$dir/$bad"
"$import" "$dir/$bad" "$dir/TST" >"$dir/out" 2>"$dir/err" || status=$?
[ "$status" -eq 1 ] || fail "controls in the name: status $status"
grep -q 'b\\x1b\[2J\\x9b\.xml' "$dir/err" ||
  fail "controls not shown: $(od -c "$dir/err" | head -5)"
! LC_ALL=C grep -q "$(printf '\033\\|\302[\200-\237]')" "$dir/err" "$dir/out" ||
  fail "a control character reached the terminal"
echo "usage, status and messages as a user meets them"
