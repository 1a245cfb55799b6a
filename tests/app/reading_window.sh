#!/bin/bash
# The reading window as its users reach it, driven by keys under openbox:
# opened from the menu at Gênesis 1, moved by each of its keys, closed,
# and after a new start of the program opened again at the same chapter,
# the same verse on top, with the same size and the reading plan's
# progress; a search hit opened in it; and a translation imported with
# orvalia-import read beside the program's own, verse beside verse.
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

# top_paragraph: the paragraph at the top of the chapter's text, as a
# screen reader finds it there, in $top.
top_paragraph() {
  top=$(/usr/bin/python3 "$desktop_dir/screen_reader_probe.py" top "$app" \
          "Texto do capítulo" 2>/dev/null)
}
top_starts() { top_paragraph && [ "${top#"$1"}" != "$top" ]; }
top_is() { top_paragraph && [ "$top" = "$1" ]; }
# The text scrolled past verse N and no longer moving.
top_past() {
  local before=$top
  top_paragraph && [ "$top" = "$before" ] && [ "${top%% *}" -gt "$1" ] 2>/dev/null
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
  # A long chapter, verse 100 put on top by Ctrl+L, then a page further
  # down by the key.
  keys ctrl+l
  wait_other_window "$reading" && {
    type_text "Sl 119:100"
    keys Return
    wait_text "^Salmos 119$"
  }
  wait_until "$DESKTOP_WAIT" top_starts "100 " ||
    fail "verse 100 not on top: \"$top\""
  keys Next
  wait_until "$DESKTOP_WAIT" top_past 100 || fail "no page down: \"$top\""
  kept_top=$top
  keys Escape
  wait_gone "$reading"
fi
program_stop

# A new start: the window opens where the reading stopped, the same verse
# on top, as large as the user left it.
program_start "$tmp/data" -- || desktop_finish
if open_reading; then
  wait_text "^Salmos 119$"
  wait_until "$DESKTOP_WAIT" size_is 700 520 ||
    fail "size not kept: $(xwininfo -id "$reading" | grep -E 'Width|Height')"
  wait_until "$DESKTOP_WAIT" top_is "${kept_top:-}" ||
    fail "on top \"$top\", not \"${kept_top:-}\""
  keys alt+Left
  wait_text "^Salmos 24$"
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

# Two translations side by side: the imported one chosen for the second
# column; a row read across says both translations' verse of that number,
# and the verse the import lacks is said to be missing.
case_name=columns
translations=$tmp/home-$case_name/.local/share/orvalia/traducoes
mkdir -p "$translations"
zefania_from_data "$tmp/data" Importada IMP "s/Deus/DEUS/g" "Gênesis 1" 2 \
  >"$tmp/importada.xml"
"$build/tools/import/orvalia-import" "$tmp/importada.xml" "$translations/IMP" \
  >"$tmp/import.out" 2>&1 || fail "import: $(cat "$tmp/import.out")"
program_start "$tmp/data" -- || desktop_finish
if open_reading; then
  wait_text "^Gênesis 1$"
  keys alt+2 Down
  # (The row may be said after the chapter's name, in one notification.)
  for row in "Gn 1:3|BLIVRE 3 E disse Deus: Haja luz.* IMP 3 E disse DEUS: Haja luz" \
             "Gn 1:2|BLIVRE 2 E a terra .* IMP sem este versículo$" \
             "Gn 1:4|BLIVRE 4 E viu Deus .* IMP 4 E viu DEUS "; do
    keys ctrl+l
    wait_other_window "$reading" && {
      type_text "${row%%|*}"
      keys Return
      wait_text "${row#*|}"
    }
  done
  keys Escape
  wait_gone "$reading"
fi
program_stop

desktop_finish
