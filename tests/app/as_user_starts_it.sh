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
. "$(dirname "$0")/desktop_session.sh"
desktop_start
tmp=$desktop_tmp

# search TERM: Busca, the term, "Busca - Novo Testamento", by keys; done
# once the count line shows the search ended.
search() {
  count_line=""
  await_focus "$main"
  keys alt+c
  wait_other_window || return 1
  wait_text "^Busca Palavra Chave$" || return 1
  type_text "$1"
  keys Tab Tab Tab Tab Tab space
  wait_text "^[0-9]+ Ocorrências" && count_line=$text
}

# open_menu KEY: the menu of that key, once its list shows.
open_menu() {
  await_focus "$main"
  keys "$1"
  wait_other_window
}

# choose_translation N: the item N places below the first of "&Tradução"
# (the menu opens on its first item).
choose_translation() {
  open_menu alt+t || return 1
  for _ in $(seq 1 "$1"); do keys Down; done
  keys Return
}

# clipboard_after WAS: the clipboard's text, once it is no longer WAS, in
# $clipboard.
clipboard_after() {
  changed() { [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]; }
  wait_until "$DESKTOP_WAIT" changed "$1" || fail "nothing copied"
  clipboard=$(xclip -o -selection clipboard 2>/dev/null)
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
program_start "$tmp/data" -- && {
  search amor
  want=$("$cli" buscar --dados "$tmp/data" --novo -c amor)
  [ "$want" = 121 ] || fail "the command line counts $want"
  [ "${count_line:-}" = "$want Ocorrências" ] ||
    fail "the count line says \"${count_line:-}\", the data $want"
  wait_lines "$tmp/data/busca.dat" "$want"
  # "12 E, ... o [amor] ..." and "Mateus 24:12 E, ... o amor ...".
  first=$(head -1 "$tmp/data/busca.dat" | tr -d '[]\r' | cut -d' ' -f2-)
  [ "$first" = "$("$cli" buscar --dados "$tmp/data" --novo amor | head -1 |
                  cut -d' ' -f3- | iconv -f UTF-8 -t LATIN1)" ] ||
    fail "first hit: $first"
  program_stop
}

case_name=second
program_start "$tmp/data" -- && {
  choose_translation 1
  search AMOR
  [ "${count_line:-}" = "121 Ocorrências" ] ||
    fail "AMOR in the second translation: \"${count_line:-}\""
  wait_lines "$tmp/data/busca.dat" 121
  [ ! -e "$second/busca.dat" ] || fail "busca.dat made in the translation"
  program_stop
  # The terminal, without --traducao, reads the translation chosen in the
  # program.
  verse=$(cd "$tmp/data" && HOME="$home" XDG_CONFIG_HOME="$home/.config" \
            XDG_DATA_HOME="$home/.local/share" "$cli" ler "1 Co 13:4")
  grep -q "AMOR" <<<"$verse" ||
    fail "orvalia ler after choosing OUT: $verse"
  # Remembered: started with a reference, the reader copies it with the
  # chosen translation's abbreviation.
  program_start "$tmp/data" -- "Jo 3:16" && {
    wait_other_window
    echo -n vazio | xclip -selection clipboard
    keys ctrl+c
    clipboard_after vazio
    [ "$(tail -1 <<<"$clipboard")" = "(João 3:16, OUT)" ] ||
      fail "copied: $clipboard"
    program_stop
  }
}

# Larger text: Ctrl++ in the reader's text is kept for the next start,
# which goes on from it (Ctrl+- after two Ctrl++ and a new start: one).
case_name=text-size
zoom_is() {
  [ "$(cat "$tmp/home-text-size/.config/orvalia/vista.conf" 2>/dev/null)" = "$1" ]
}
program_start "$tmp/data" -- "Jo 3:16" && {
  wait_other_window
  keys ctrl+plus ctrl+equal
  wait_until "$DESKTOP_WAIT" zoom_is zoom=2 || fail "after two Ctrl++: not zoom=2"
  program_stop
  program_start "$tmp/data" -- "Jo 3:16" && {
    wait_other_window
    keys ctrl+minus
    wait_until "$DESKTOP_WAIT" zoom_is zoom=1 ||
      fail "a new start, Ctrl+-: not zoom=1"
    program_stop
  }
}

case_name=refused-reference
rc=0
(cd "$tmp/data" && HOME="$tmp" timeout 20 "$exe" "Jo 3:99") \
  >"$tmp/ref.err" 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "orvalia \"Jo 3:99\" ended with $rc"
grep -q "3:99" "$tmp/ref.err" || fail "not said why: $(cat "$tmp/ref.err")"

# A reference that would clear the screen (ESC, C1 CSI, a tab) is echoed
# with its control characters shown, never obeyed.
case_name=refused-reference-controls
rc=0
(cd "$tmp/data" && HOME="$tmp" timeout 20 "$exe" \
  "$(printf 'Xy\033[2J\302\233\tz 1')") >"$tmp/ref.err" 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "a reference with controls ended with $rc"
grep -q 'Xy\\x1b\[2J\\x9b' "$tmp/ref.err" ||
  fail "controls not shown: $(od -c "$tmp/ref.err" | head -5)"
! LC_ALL=C grep -q "$(printf '[\001-\010\016-\037\177]\\|\302[\200-\237]')" \
  "$tmp/ref.err" || fail "a control character reached the terminal"

case_name=damaged
damaged=$tmp/home-damaged/.local/share/orvalia/traducoes/ruim
mkdir -p "$damaged"
cp "$second"/* "$damaged/"
printf 'nome=Ruim\r\nabreviatura=RUIM\r\n' >"$damaged/TRADUCAO.TXT"
head -c 5000 /dev/urandom >"$damaged/VELHO.IDX"
program_start "$tmp/data" -- && {
  choose_translation 1
  wait_text "não pode ser usada"
  wait_other_window && keys Return
  [ ! -e "$tmp/home-damaged/.config/orvalia/traducao.conf" ] ||
    fail "the damaged translation was remembered"
  search amor
  [ "${count_line:-}" = "121 Ocorrências" ] ||
    fail "after the refusal the count says \"${count_line:-}\""
  wait_lines "$tmp/data/busca.dat" 121
  program_stop
}

# damage FILE CAPTION VERSE KEEP: FILE (Latin-1) ends KEEP bytes into verse
# VERSE of the chapter CAPTION; with KEEP "nul", a NUL byte replaces the
# verse's tenth byte instead.
damage() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
path, caption, verse, keep = sys.argv[1:]
data = bytearray(open(path, "rb").read())
chapter = data.index(caption.encode("latin-1") + b"\r\n")
at = data.index(b"\r\n" + verse.encode() + b" ", chapter) + 2
if keep == "nul":
    data[at + 10] = 0
else:
    del data[at + int(keep):]
open(path, "wb").write(data)
PY
}

# The program's own data folder with NOVO.DAT cut in the middle of
# Apocalipse 22:15: the program says so before its window opens, naming the
# file, and then shows no part of that text.
case_name=own-data-damaged
own=$tmp/own-damaged
mkdir -p "$own"
cp "$build"/data/*.DAT "$build"/data/*.IDX "$build"/data/TRADUCAO.TXT "$own/"
damage "$own/NOVO.DAT" "Apocalipse 22" 15 20
program_launch "$own" -- && {
  wait_text "NOVO.DAT: o arquivo tem [0-9]+ bytes, e a importação gravou" ||
    app_failed
  wait_other_window && keys Return
  wait_window "$main_title"
  grep -q "não pode ser usada" "$tmp/$case_name.err" ||
    fail "not said on standard error: $(cat "$tmp/$case_name.err")"
  program_stop
}

# "Importar tradução...": the chooser opens in the home folder, where the
# user saved the file; the names box keeps the file's own; the imported
# translation is listed, and read once chosen.
case_name=import
mkdir -p "$tmp/home-$case_name"
zefania_from_data "$tmp/data" Baixada BXD "s/amor/AMOR/g" \
  >"$tmp/home-$case_name/baixada.xml"
imported=$tmp/home-$case_name/.local/share/orvalia/traducoes/BXD/TRADUCAO.TXT
program_start "$tmp/data" -- && {
  open_menu alt+t && keys Up Return
  wait_other_window && {
    chooser=$window
    type_text baixada.xml
    keys Return
    wait_gone "$chooser"
  }
  wait_other_window && { names=$window; keys Return; wait_gone "$names"; }
  wait_text "^Tradução importada: Baixada"
  wait_other_window && keys Return
  grep -q "nome=Baixada" "$imported" ||
    fail "not imported: $(cat "$tmp/$case_name.err")"
  choose_translation 1  # listed after the program's own
  search AMOR
  [ "${count_line:-}" = "121 Ocorrências" ] ||
    fail "AMOR in the imported translation: \"${count_line:-}\""
  program_stop
}

case_name=installed
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install"
PROGRAM=$prefix/bin/orvalia program_start / -- && {
  search amor
  work=$(echo "$tmp/home-installed/.local/share/orvalia/trabalho"/*)
  wait_lines "$work/busca.dat" 121
  program_stop
}

# Printing's libraries load on the first print, not at start: the
# installed program finds its print module beside itself. With no printing
# system to ask, the print ends in a message box saying there is no printer,
# not that the module is missing.
case_name=print-installed
print_libs='libQt6PrintSupport|libcups'
PROGRAM=$prefix/bin/orvalia program_start / CUPS_SERVER="$tmp/no-printing-system" \
  -- "Jo 3:16" && {
  ! grep -Eq "$print_libs" "/proc/$app/maps" ||
    fail "printing's libraries loaded at start"
  wait_other_window && keys alt+i
  wait_text "não há impressora padrão"
  grep -Eq "$print_libs" "/proc/$app/maps" ||
    fail "the print module was not loaded to print"
  program_stop
}

# The installed data damaged (a NUL byte in João 3:16): the terminal
# command refuses it with status 2, and the program, which reads it through
# the links of its working folder, says so at start; both name the file.
case_name=installed-damaged
damage "$prefix/share/orvalia/NOVO.DAT" "João 3" 16 nul
mkdir -p "$tmp/home-$case_name"
rc=0
HOME="$tmp/home-$case_name" XDG_CONFIG_HOME= XDG_DATA_HOME= \
  "$prefix/bin/orvalia" ler "Jo 3:16" >"$tmp/ler.out" 2>"$tmp/ler.err" || rc=$?
[ "$rc" = 2 ] || fail "orvalia ler ended with $rc: $(cat "$tmp/ler.out")"
grep -q "NOVO.DAT: o conteúdo do arquivo não é o que a importação gravou" \
  "$tmp/ler.err" || fail "orvalia ler said: $(cat "$tmp/ler.err")"
PROGRAM=$prefix/bin/orvalia program_launch / -- && {
  wait_text "NOVO.DAT: o conteúdo do arquivo não é o que a importação gravou" ||
    app_failed
  program_stop
}

desktop_finish "the program as users start it: every case passed"
