#!/bin/sh
# Installs the build into temporary prefixes and starts the installed
# command from / offscreen, for users with fresh homes: where the working
# folder goes, what it links to, and that nothing else is touched.
set -eu
build_dir=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# SIGTERM's bit in /proc/<pid>/status SigCgt.
sigterm_bit=16384

# start PREFIX [NAME=VALUE...]: starts PREFIX/bin/orvalia from / with that
# environment and waits for the event that it is up: the program catches
# SIGTERM once its application exists. It then closes it with SIGTERM, as a
# session's end does; the program must end through its own exit path (0).
# With WAIT_FOR set, the standard error must show that text first.
start() {
  prefix=$1
  shift
  (cd / && exec env XDG_RUNTIME_DIR="$tmp/runtime" "$@" \
     QT_QPA_PLATFORM=offscreen "$prefix/bin/orvalia") \
    >"$tmp/out.txt" 2>&1 &
  pid=$!
  tries=0
  until sigcgt=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) &&
        [ $((0x$sigcgt & sigterm_bit)) -ne 0 ] &&
        { [ -z "${WAIT_FOR:-}" ] || grep -qF "$WAIT_FOR" "$tmp/out.txt"; }; do
    if ! kill -0 "$pid" 2>/dev/null; then
      rc=0
      wait "$pid" || rc=$?
      cat "$tmp/out.txt" >&2
      fail "ended with $rc before it was up"
    fi
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || { kill -KILL "$pid"; fail "not up after 30 s"; }
    sleep 0.05
  done
  kill -TERM "$pid"
  rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || { cat "$tmp/out.txt" >&2; fail "ended with $rc"; }
}

# Sets $folder to the working folder below BASE: there is one per
# installation, and a single installation was started there.
working_folder() {
  set -- "$1"/orvalia/trabalho/*
  [ $# -eq 1 ] && [ -d "$1" ] || fail "no single working folder: $*"
  folder=$1
}

# links_lead_to FOLDER PREFIX: FOLDER links to each data file of PREFIX and
# to their description.
links_lead_to() {
  for name in NOVO.DAT VELHO.DAT NOVO.IDX VELHO.IDX TRADUCAO.TXT; do
    [ -L "$1/$name" ] || fail "no link to $name in $1"
    [ "$(readlink "$1/$name")" = "$(readlink -f "$2/share/orvalia")/$name" ] ||
      fail "$1/$name does not lead to $2's data"
  done
}

# data_intact PREFIX: the installed data files are still the build's.
data_intact() {
  for name in NOVO.DAT VELHO.DAT NOVO.IDX VELHO.IDX TRADUCAO.TXT; do
    [ -f "$1/share/orvalia/$name" ] && [ ! -L "$1/share/orvalia/$name" ] ||
      fail "$1/share/orvalia/$name is no longer the installed file"
    cmp -s "$1/share/orvalia/$name" "$build_dir/data/$name" ||
      fail "$1/share/orvalia/$name changed"
  done
}

# Qt's own runtime folder, made in TMPDIR when it has none.
mkdir -m 700 "$tmp/runtime"

system=$tmp/prefix
cmake --install "$build_dir" --prefix "$system" >/dev/null
for f in bin/orvalia libexec/orvalia/orvalia libexec/orvalia/orvalia-cli \
         libexec/orvalia/orvalia-print.so libexec/orvalia/orvalia-importer.so \
         share/man/man1/orvalia.1 \
         share/orvalia/NOVO.DAT share/orvalia/VELHO.DAT \
         share/orvalia/NOVO.IDX share/orvalia/VELHO.IDX \
         share/orvalia/TRADUCAO.TXT \
         share/applications/org.orvalia.orvalia.desktop \
         share/metainfo/org.orvalia.orvalia.metainfo.xml \
         share/icons/hicolor/16x16/apps/orvalia.png \
         share/icons/hicolor/48x48/apps/orvalia.png \
         share/icons/hicolor/256x256/apps/orvalia.png \
         share/icons/hicolor/scalable/apps/orvalia.svg \
         share/doc/orvalia/BIBLIA-LIVRE.txt share/doc/orvalia/LICENSE; do
  [ -e "$system/$f" ] || fail "not installed: $f"
done
grep -qx 'Name=Orvalia' "$system/share/applications/org.orvalia.orvalia.desktop" ||
  fail "desktop entry without its name"
grep -qx 'Categories=Education;' "$system/share/applications/org.orvalia.orvalia.desktop" ||
  fail "desktop entry without its category"
grep -q 'Creative Commons' "$system/share/doc/orvalia/BIBLIA-LIVRE.txt" ||
  fail "attribution without its licence"

# A fresh user: the working folder goes under ~/.local/share.
home=$tmp/home
mkdir -p "$home"
start "$system" HOME="$home" XDG_DATA_HOME=
working_folder "$home/.local/share"
links_lead_to "$folder" "$system"

# XDG_DATA_HOME, when set, holds the working folder; a relative one is
# ignored (nothing is made relative to the folder the program starts in).
start "$system" HOME="$home" XDG_DATA_HOME="$tmp/xdg"
working_folder "$tmp/xdg"
links_lead_to "$folder" "$system"
mkdir -p "$tmp/home2"
start "$system" HOME="$tmp/home2" XDG_DATA_HOME=relativo
[ ! -e /relativo ] || fail "a relative XDG_DATA_HOME was used"
working_folder "$tmp/home2/.local/share"
links_lead_to "$folder" "$system"

# Installed under ~/.local, the data folder is where the old working folder
# was; a system installation beside it must not touch its files.
personal=$home/.local
cmake --install "$build_dir" --prefix "$personal" >/dev/null
start "$personal" HOME="$home" XDG_DATA_HOME=
start "$system" HOME="$home" XDG_DATA_HOME=
start "$personal" HOME="$home" XDG_DATA_HOME=
data_intact "$personal"
data_intact "$system"
for folder in "$home"/.local/share/orvalia/trabalho/*; do
  if [ "$(readlink "$folder/NOVO.DAT")" = "$personal/share/orvalia/NOVO.DAT" ]; then
    personal_folder=$folder
  fi
done
links_lead_to "${personal_folder:?no working folder for the ~/.local install}" "$personal"

# Root with another user's HOME (sudo -E, su without -): nothing is made in
# that home; a private temporary folder serves and goes away at the end.
if [ "$(id -u)" -eq 0 ]; then
  other=$tmp/other
  mkdir -p "$other" "$tmp/tmpdir"
  chown 65534:65534 "$other"
  start "$system" HOME="$other" XDG_DATA_HOME= TMPDIR="$tmp/tmpdir"
  [ -z "$(ls -A "$other")" ] || fail "root made $(ls -A "$other") in another user's home"
  [ -z "$(ls -A "$tmp/tmpdir")" ] || fail "temporary working folder left behind"
  grep -q "outro usuário" "$tmp/out.txt" || fail "no word on the other home"
else
  echo "not root: the other user's home is not tried"
fi

# Data missing: the program says so (and shows it in a message box) and
# still starts.
broken=$tmp/broken
cmake --install "$build_dir" --prefix "$broken" >/dev/null
rm "$broken/share/orvalia/VELHO.DAT"
WAIT_FOR="$broken/share/orvalia/VELHO.DAT" start "$broken" HOME="$home"

# The command line, from an unrelated folder, without a display: it reads
# the installed data where it lies, creates no working folder, and no Qt
# library enters its process (the loader names each one it loads).
mkdir -p "$tmp/home3"
verse=$(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp/home3" \
          LD_DEBUG=libs "$system/bin/orvalia" ler jo 3:16 2>"$tmp/libs.txt") ||
  fail "orvalia ler jo 3:16 failed"
[ "$(printf '%s\n' "$verse" | head -n 1)" = "João 3" ] ||
  fail "orvalia ler jo 3:16 printed: $verse"
printf '%s\n' "$verse" | sed -n 2p | grep -q '^16 ' ||
  fail "orvalia ler jo 3:16 printed no verse 16"
grep -q 'libc.so' "$tmp/libs.txt" || fail "no loader trace"
if grep -q 'libQt' "$tmp/libs.txt"; then fail "ler loaded Qt"; fi
[ ! -e "$tmp/home3/.local" ] || fail "ler made a working folder"
count=$(cd "$tmp" && "$system/bin/orvalia" buscar -i -c coracao) ||
  fail "orvalia buscar -i -c coracao failed"
[ "$count" -gt 0 ] || fail "orvalia buscar -i -c coracao counted $count"
"$system/bin/orvalia" --version | grep -q '^orvalia ' ||
  fail "orvalia --version"
# Reached through a link, or by a relative name, it finds its own.
ln -s "$system/bin/orvalia" "$tmp/link"
"$tmp/link" ler "Jd 1:25" | grep -q '^25 ' || fail "ler through a link"
(cd "$system/bin" && ./orvalia ler "Jd 1:25" | grep -q '^25 ') ||
  fail "ler by a relative name"
rc=0
"$system/bin/orvalia" ler "Jo 30:1" 2>"$tmp/err.txt" || rc=$?
[ "$rc" -eq 2 ] || fail "a refused reference ended with $rc"
grep -qx "orvalia: referência não reconhecida: 'Jo 30:1' (João tem 21 capítulos)" \
  "$tmp/err.txt" || fail "refusal message: $(cat "$tmp/err.txt")"
echo "install test passed"
