#!/bin/bash
# The reading window as its users reach it, driven by keys under openbox:
# opened from the menu at Gênesis 1, moved by each of its keys, closed,
# and after a new start of the program opened again at the same chapter,
# with the same size and the reading plan's progress; then a search hit
# opened in it.
#   reading_window.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
exe=$build/app/orvalia
. "$(dirname "$0")/desktop_session.sh"
desktop_start
tmp=$desktop_tmp
reading_title="Orvalia - Leitura"

cp -r "$build/data" "$tmp/data"

# open_reading: "&Leitura" from the main window, once its window shows.
open_reading() {
  await_focus "$main"
  keys alt+l
  wait_other_window || return 1
  reading=$window
  [ "$(xdotool getwindowname "$reading")" = "$reading_title" ] ||
    { fail "the window opened is not \"$reading_title\""; return 1; }
}

# size_is W H: the reading window's size, as the window system has it.
size_is() {
  xwininfo -id "$reading" 2>/dev/null | grep -q "Width: $1\$" &&
    xwininfo -id "$reading" 2>/dev/null | grep -q "Height: $2\$"
}

case_name=reading
program_start "$tmp/data" -- || desktop_finish
if open_reading; then
  wait_text "^Gênesis 1$"
  for step in "ctrl+Next Gênesis 2" "ctrl+Next Gênesis 3" \
              "ctrl+Prior Gênesis 2" "alt+Left Gênesis 3" \
              "alt+Left Gênesis 2" "alt+Right Gênesis 3"; do
    keys "${step%% *}"
    wait_text "^${step#* }$"
  done
  keys ctrl+l
  wait_other_window "$reading" && {
    type_text "Sl 24"
    keys Return
    wait_text "^Salmos 24$"
  }
  # A plan begun today, its day read by marking each chapter with Space.
  keys alt+p
  wait_text "^Nenhum plano começado.$"
  keys alt+r
  wait_text "^0 de 1189 capítulos lidos; em dia$"
  keys space Down space Down space
  wait_text "^3 de 1189 capítulos lidos; em dia$"
  keys alt+p
  x windowsize "$reading" 700 520
  wait_until "$DESKTOP_WAIT" size_is 700 520 || fail "window not resized"
  keys Escape
  wait_gone "$reading"
fi
program_stop

# A new start: the window opens where the reading stopped, as large as the
# user left it.
program_start "$tmp/data" -- || desktop_finish
if open_reading; then
  wait_text "^Salmos 24$"
  wait_until "$DESKTOP_WAIT" size_is 700 520 ||
    fail "size not kept: $(xwininfo -id "$reading" | grep -E 'Width|Height')"
  keys alt+Left
  wait_text "^Gênesis 3$"
  keys alt+p
  wait_text "^3 de 1189 capítulos lidos; em dia$"
  keys Escape
  wait_gone "$reading"
fi

# A search hit opened in the window at its verse: "amor" in the New
# Testament, the hit list reached by Tab, its first hit by Ctrl+Enter.
await_focus "$main"
keys alt+c
if wait_other_window; then
  search_box=$window
  wait_text "^Busca Palavra Chave$"
  type_text amor
  keys Tab Tab Tab Tab Tab space
  wait_text "^[0-9]+ Ocorrências"
  keys Tab Tab Tab Down ctrl+Return
  if wait_other_window "$search_box"; then
    reading=$window
    [ "$(xdotool getwindowname "$reading")" = "$reading_title" ] ||
      fail "the hit did not open the reading window"
    wait_text "^Mateus 24$"
    keys Escape
    wait_gone "$reading"
  fi
  await_focus "$search_box"
  keys Escape
  wait_gone "$search_box"
fi
program_stop

desktop_finish
