#!/bin/bash
# The program as its users start it, driven by keys under an X server: the
# built program in a copy of its data folder, and the installed `orvalia`
# in a temporary prefix for a user with a fresh home. Each case checks what
# a user would: the search's results file against the command line's own
# count, the clipboard after a copy, the exit status.
#   as_user_starts_it.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
exe=$build/app/orvalia
cli=$build/cli/orvalia-cli
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
# Under AddressSanitizer: the X keyboard library the window system loads
# reads a string past its end where the strict string checks look, at every
# start; that is not the program's code.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
tmp=$(mktemp -d)
display=:$((300 + $$ % 300))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
export DISPLAY=$display
failures=0
fail() { echo "FAIL [$case_name]: $*" >&2; failures=$((failures + 1)); }
x() { xdotool "$@" >/dev/null 2>&1; }

# A window of the program by its title, waited for (60 s at most: a
# sanitizer build on a busy machine starts slowly).
window_named() {
  for _ in $(seq 1 600); do
    w=$(xdotool search --onlyvisible --pid "$app" --name "$1" 2>/dev/null |
        head -1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

# The program's window above the main window (a dialog or a message box),
# waited for.
dialog_window() {
  for _ in $(seq 1 300); do
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
      [ "$w" != "$main" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# start FOLDER ENV... -- ARGS...: starts PROGRAM (the built one unless set)
# in FOLDER with a home of its own, and closes the splash.
start() {
  folder=$1; shift
  envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  home=$tmp/home-$case_name
  mkdir -p "$home"
  (cd "$folder" && exec env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
     XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$tmp/run" \
     "${envs[@]}" "${PROGRAM:-$exe}" "$@") >"$tmp/$case_name.err" 2>&1 &
  app=$!
  main=$(window_named "Distribuição Gratuita") || { fail "no main window"; return 1; }
  splash=$(dialog_window) && { x windowfocus --sync "$splash"; x key Return; }
  sleep 0.5
}

stop() {
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=""
}

# search TERM: Busca, the term, "Busca - Novo Testamento", by keys.
search() {
  x windowfocus --sync "$main"
  x key alt+c
  busca=$(dialog_window) || { fail "no search dialog"; return 1; }
  sleep 0.5
  x type --delay 30 "$1"
  x key --delay 60 Tab Tab Tab Tab Tab space
  sleep 2
}

# choose_translation N: the item N places below the first of "&Tradução"
# (the menu opens on its first item).
choose_translation() {
  x windowfocus --sync "$main"
  x key alt+t
  sleep 0.5
  for _ in $(seq 1 "$1"); do x key Down; done
  x key Return
  sleep 1
}

lines() { [ -f "$1" ] && wc -l <"$1" || echo 0; }

# Data folder copies: the program's own, and a second translation made from
# it with another abbreviation and "amor" written "AMOR" (same length, so
# the same tables).
mkdir -p "$tmp/data" "$tmp/home-second/.local/share/orvalia/traducoes/outra"
cp "$build"/data/*.DAT "$build"/data/*.IDX "$tmp/data/"
second=$tmp/home-second/.local/share/orvalia/traducoes/outra
cp "$tmp"/data/* "$second/"
sed -i 's/amor/AMOR/g' "$second/NOVO.DAT" "$second/VELHO.DAT"
printf 'nome=Outra\r\nabreviatura=OUT\r\ncredito=\r\n' >"$second/TRADUCAO.TXT"

case_name=search-after-start
start "$tmp/data" -- && {
  search amor
  want=$("$cli" buscar --dados "$tmp/data" --novo -c amor)
  got=$(lines "$tmp/data/busca.dat")
  [ "$want" = 121 ] || fail "the command line counts $want"
  [ "$got" = "$want" ] || fail "busca.dat holds $got hits, the data $want"
  # "12 E, ... o [amor] ..." and "Mateus 24:12 E, ... o amor ...".
  first=$(head -1 "$tmp/data/busca.dat" | tr -d '[]\r' | cut -d' ' -f2-)
  [ "$first" = "$("$cli" buscar --dados "$tmp/data" --novo amor | head -1 |
                  cut -d' ' -f3- | iconv -f UTF-8 -t LATIN1)" ] ||
    fail "first hit: $first"
  stop
}

case_name=second
start "$tmp/data" -- && {
  choose_translation 1
  search AMOR
  got=$(lines "$tmp/data/busca.dat")
  [ "$got" = 121 ] || fail "busca.dat holds $got hits of AMOR, not 121"
  [ ! -e "$second/busca.dat" ] || fail "busca.dat made in the translation"
  stop
  # Remembered: started with a reference, the reader copies it with the
  # chosen translation's abbreviation.
  start "$tmp/data" -- "Jo 3:16" && {
    reader=$(dialog_window) && x windowfocus --sync "$reader"
    sleep 0.5
    echo -n vazio | xclip -selection clipboard
    x key ctrl+c
    sleep 0.5
    copied=$(xclip -o -selection clipboard 2>/dev/null | tail -1)
    [ "$copied" = "(João 3:16, OUT)" ] || fail "copied: $copied"
    stop
  }
}

# Larger text: Ctrl++ in the reader's text is kept for the next start,
# which goes on from it (Ctrl+- after two Ctrl++ and a new start: one).
case_name=text-size
zoom_file() { cat "$tmp/home-text-size/.config/orvalia/vista.conf" 2>/dev/null; }
start "$tmp/data" -- "Jo 3:16" && {
  reader=$(dialog_window) && x windowfocus --sync "$reader"
  sleep 0.5
  x key --delay 100 ctrl+plus ctrl+equal
  sleep 0.5
  [ "$(zoom_file)" = "zoom=2" ] || fail "after two Ctrl++: $(zoom_file)"
  stop
  start "$tmp/data" -- "Jo 3:16" && {
    reader=$(dialog_window) && x windowfocus --sync "$reader"
    sleep 0.5
    x key ctrl+minus
    sleep 0.5
    [ "$(zoom_file)" = "zoom=1" ] || fail "a new start, Ctrl+-: $(zoom_file)"
    stop
  }
}

case_name=refused-reference
rc=0
(cd "$tmp/data" && HOME="$tmp" timeout 20 "$exe" "Jo 3:99") \
  >"$tmp/ref.err" 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "orvalia \"Jo 3:99\" ended with $rc"
grep -q "3:99" "$tmp/ref.err" || fail "not said why: $(cat "$tmp/ref.err")"

case_name=damaged
damaged=$tmp/home-damaged/.local/share/orvalia/traducoes/ruim
mkdir -p "$damaged"
cp "$second"/* "$damaged/"
printf 'nome=Ruim\r\nabreviatura=RUIM\r\n' >"$damaged/TRADUCAO.TXT"
head -c 5000 /dev/urandom >"$damaged/VELHO.IDX"
start "$tmp/data" -- && {
  choose_translation 1
  box=$(dialog_window) || fail "no message box"
  [ -n "${box:-}" ] && { x windowfocus --sync "$box"; x key Return; }
  [ ! -e "$tmp/home-damaged/.config/orvalia/traducao.conf" ] ||
    fail "the damaged translation was remembered"
  search amor
  got=$(lines "$tmp/data/busca.dat")
  [ "$got" = 121 ] || fail "after the refusal busca.dat holds $got hits"
  stop
}

# A Zefania Bible made from the data files (Latin-1, CR LF): a line is a
# chapter's heading when it is the next caption of the index ("1 Samuel 1"
# starts as a verse line does); a book starts where the caption's name
# changes. "amor" is written "AMOR" so that a search tells which
# translation is read.
zefania() {
  for t in VELHO NOVO; do
    tr -d '\r' <"$1/$t.IDX" | sed 's/^/@/'
    tr -d '\r' <"$1/$t.DAT"
  done | iconv -f LATIN1 -t UTF-8 |
    sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/amor/AMOR/g' | awk '
      BEGIN { print "<XMLBIBLE biblename=\"Baixada\"><INFORMATION>" \
                    "<identifier>BXD</identifier></INFORMATION>" }
      /^@/ { captions[++listed] = substr($0, 2); next }
      $0 == captions[next_caption + 1] {
        ++next_caption; chapter = $NF; name = $0; sub(/ [0-9]+$/, "", name)
        if (chapter_open) print "</CHAPTER>"
        if (name != book) { if (book != "") print "</BIBLEBOOK>"
                            book = name; printf "<BIBLEBOOK bnumber=\"%d\">\n", ++books }
        printf "<CHAPTER cnumber=\"%s\">\n", chapter; chapter_open = 1; next }
      { n = $1; sub(/^[0-9]+ /, ""); printf "<VERS vnumber=\"%s\">%s</VERS>\n", n, $0 }
      END { print "</CHAPTER></BIBLEBOOK></XMLBIBLE>" }'
}

# "Importar tradução...": the chooser opens in the home folder, where the
# user saved the file; the names box keeps the file's own; the imported
# translation is listed, and read once chosen.
case_name=import
mkdir -p "$tmp/home-$case_name"
zefania "$tmp/data" >"$tmp/home-$case_name/baixada.xml"
start "$tmp/data" -- && {
  x windowfocus --sync "$main"
  x key alt+t
  sleep 0.5
  x key Up Return
  chooser=$(dialog_window) || fail "no file chooser"
  sleep 1
  x type --delay 30 "baixada.xml"
  x key Return
  sleep 2
  names=$(dialog_window) && { x windowfocus --sync "$names"; x key Return; }
  for _ in $(seq 1 100); do
    [ -f "$tmp/home-$case_name/.local/share/orvalia/traducoes/BXD/TRADUCAO.TXT" ] && break
    sleep 0.2
  done
  sleep 1
  box=$(dialog_window) && { x windowfocus --sync "$box"; x key Return; }
  sleep 0.5
  grep -q "nome=Baixada" \
    "$tmp/home-$case_name/.local/share/orvalia/traducoes/BXD/TRADUCAO.TXT" ||
    fail "not imported: $(cat "$tmp/$case_name.err")"
  choose_translation 1  # listed after the program's own
  search AMOR
  got=$(lines "$tmp/data/busca.dat")
  [ "$got" = 121 ] || fail "the imported translation gives $got hits of AMOR"
  stop
}

case_name=installed
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install"
PROGRAM=$prefix/bin/orvalia start / -- && {
  search amor
  work=$(echo "$tmp/home-installed/.local/share/orvalia/trabalho"/*)
  got=$(lines "$work/busca.dat")
  [ "$got" = 121 ] || fail "installed: busca.dat in $work holds $got hits"
  stop
}

# Printing's libraries load on the first print, not at start: the
# installed program finds its print module beside itself. With no printing
# system to ask, the print ends in a message box saying there is no printer,
# not that the module is missing.
case_name=print-installed
print_libs='libQt6PrintSupport|libcups'
PROGRAM=$prefix/bin/orvalia start / CUPS_SERVER="$tmp/no-printing-system" \
  -- "Jo 3:16" && {
  ! grep -Eq "$print_libs" "/proc/$app/maps" ||
    fail "printing's libraries loaded at start"
  reader=$(dialog_window) && x windowfocus --sync "$reader"
  x key alt+i
  # Waited for (10 s at most): a busy machine loads the module slowly.
  box=""
  for _ in $(seq 1 100); do
    for w in $(xdotool search --onlyvisible --pid "$app" --name Orvalia 2>/dev/null); do
      [ "$w" != "$main" ] && [ "$w" != "${reader:-}" ] && box=$w
    done
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box after a print without a printer"
  grep -Eq "$print_libs" "/proc/$app/maps" ||
    fail "the print module was not loaded to print"
  stop
}

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "the program as users start it: every case passed"
