#!/bin/sh
# Installs the build into a temporary prefix and starts the installed
# command from an unrelated folder, for a user with an empty home, offscreen.
set -eu
build_dir=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$tmp/prefix" >/dev/null
for f in bin/orvalia libexec/orvalia/orvalia libexec/orvalia/orvalia-cli \
         share/man/man1/orvalia.1 \
         share/orvalia/NOVO.DAT share/orvalia/VELHO.DAT \
         share/orvalia/NOVO.IDX share/orvalia/VELHO.IDX \
         share/applications/orvalia.desktop \
         share/icons/hicolor/16x16/apps/orvalia.png \
         share/icons/hicolor/48x48/apps/orvalia.png \
         share/icons/hicolor/256x256/apps/orvalia.png \
         share/doc/orvalia/BIBLIA-LIVRE.txt; do
  [ -e "$tmp/prefix/$f" ] || fail "not installed: $f"
done
grep -qx 'Name=Orvalia' "$tmp/prefix/share/applications/orvalia.desktop" ||
  fail "desktop entry without its name"
grep -qx 'Categories=Education;' "$tmp/prefix/share/applications/orvalia.desktop" ||
  fail "desktop entry without its category"
grep -q 'Creative Commons' "$tmp/prefix/share/doc/orvalia/BIBLIA-LIVRE.txt" ||
  fail "attribution without its licence"

# Started from elsewhere, the program must keep running (it waits at its
# splash) until it is stopped; exit code 124 is timeout's stop.
start() {
  rc=0
  (cd "$tmp" && QT_QPA_PLATFORM=offscreen timeout 4 \
     "$tmp/prefix/bin/orvalia" >"$tmp/out.txt" 2>&1) || rc=$?
  [ "$rc" -eq 124 ] || { cat "$tmp/out.txt" >&2; fail "ended with $rc"; }
}
mkdir -p "$tmp/home"
HOME="$tmp/home" XDG_DATA_HOME= start
work="$tmp/home/.local/share/orvalia"
for name in NOVO.DAT VELHO.DAT NOVO.IDX VELHO.IDX; do
  [ -L "$work/$name" ] || fail "no link to $name in $work"
  cmp -s "$work/$name" "$tmp/prefix/share/orvalia/$name" ||
    fail "$work/$name does not lead to the installed file"
done

# XDG_DATA_HOME, when set, holds the working folder.
HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" start
[ -L "$tmp/xdg/orvalia/NOVO.DAT" ] || fail "XDG_DATA_HOME not used"
# The command line, from an unrelated folder, without a display: it reads
# the installed data where it lies, creates no working folder, and no Qt
# library enters its process (the loader names each one it loads).
mkdir -p "$tmp/home2"
verse=$(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp/home2" \
          LD_DEBUG=libs "$tmp/prefix/bin/orvalia" ler jo 3:16 2>"$tmp/libs.txt") ||
  fail "orvalia ler jo 3:16 failed"
[ "$(printf '%s\n' "$verse" | head -n 1)" = "João 3" ] ||
  fail "orvalia ler jo 3:16 printed: $verse"
printf '%s\n' "$verse" | sed -n 2p | grep -q '^16 ' ||
  fail "orvalia ler jo 3:16 printed no verse 16"
grep -q 'libc.so' "$tmp/libs.txt" || fail "no loader trace"
if grep -q 'libQt' "$tmp/libs.txt"; then fail "ler loaded Qt"; fi
[ ! -e "$tmp/home2/.local" ] || fail "ler made a working folder"
count=$(cd "$tmp" && "$tmp/prefix/bin/orvalia" buscar -i -c coracao) ||
  fail "orvalia buscar -i -c coracao failed"
[ "$count" -gt 0 ] || fail "orvalia buscar -i -c coracao counted $count"
"$tmp/prefix/bin/orvalia" --version | grep -q '^orvalia ' ||
  fail "orvalia --version"
# Reached through a link, or by a relative name, it finds its own.
ln -s "$tmp/prefix/bin/orvalia" "$tmp/link"
"$tmp/link" ler "Jd 1:25" | grep -q '^25 ' || fail "ler through a link"
(cd "$tmp/prefix/bin" && sh orvalia ler "Jd 1:25" | grep -q '^25 ') ||
  fail "ler by a relative name"
rc=0
"$tmp/prefix/bin/orvalia" ler "Jo 30:1" 2>"$tmp/err.txt" || rc=$?
[ "$rc" -eq 2 ] || fail "a refused reference ended with $rc"
grep -qx "orvalia: referência não reconhecida: 'Jo 30:1' (João tem 21 capítulos)" \
  "$tmp/err.txt" || fail "refusal message: $(cat "$tmp/err.txt")"
echo "install test passed"
