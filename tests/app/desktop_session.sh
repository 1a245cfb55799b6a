# Sourced by the tests that start the program as its users do: a desktop of
# its own (an X server, a session bus with its accessibility bus, openbox as
# the window manager), the program ($PROGRAM, else $exe) started in it with
# a fresh home, driven
# by keys, and waited on by what the screen shows, never by the clock.
#
#   . tests/app/desktop_session.sh
#   desktop_start                       # SKIPs (exit 77) without the tools
#   program_start FOLDER [VAR=VALUE...] -- [ARGS...]
#   program_launch FOLDER ... -- ...    # as program_start, waiting for nothing
#   keys alt+c; wait_other_window; type_text amor; wait_text "121 Ocorr"
#   program_stop
#
# Every xdotool error is kept: a key that went nowhere fails the test where
# it happened, not later as a wrong count. Set PROGRAM to start another
# executable than the built one, DESKTOP_WAIT to change the longest wait
# (seconds; 60 by default, since a sanitizer build on a busy machine starts
# slowly), DESKTOP_SCREEN to change the screen (1280x1024x24 by default).

desktop_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DESKTOP_WAIT=${DESKTOP_WAIT:-60}
# Under AddressSanitizer: the X keyboard library the window system loads
# reads a string past its end where the strict string checks look, at every
# start; that is not the program's code.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
main_title="Orvalia - Versão 2G - Distribuição Gratuita"
app=""
main=""
desktop_pids=()
desktop_failures=0

# fail MESSAGE: counts a failure of the current case ($case_name).
fail() {
  echo "FAIL [${case_name:-}]: $*" >&2
  desktop_failures=$((desktop_failures + 1))
}

# desktop_finish: the script's last word, its status from the failures.
desktop_finish() {
  if [ "$desktop_failures" -gt 0 ]; then
    echo "$desktop_failures failed"
    exit 1
  fi
  echo "${1:-every case passed}"
  exit 0
}

desktop_cleanup() {
  program_stop
  local pid
  for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${desktop_pids[@]}"; do wait "$pid" 2>/dev/null; done
  [ -n "${desktop_tmp:-}" ] && rm -rf "$desktop_tmp"
}

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds; fails
# (status 1) when SECONDS pass first.
wait_until() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.05
  done
}

desktop_start() {
  local tool
  for tool in Xvfb openbox xdotool xwininfo xprop dbus-daemon xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
  done
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "SKIP: no python3 Atspi bindings"; exit 77; }
  desktop_tmp=$(mktemp -d)
  trap desktop_cleanup EXIT
  # The server says which display it took once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${DESKTOP_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$desktop_tmp/display" >/dev/null 2>&1 &
  desktop_pids+=($!)
  wait_until "$DESKTOP_WAIT" grep -q . "$desktop_tmp/display" ||
    { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -1 "$desktop_tmp/display")
  # A session bus of its own: the accessibility bus is started through it
  # when the program or a test asks for it.
  local bus
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    { echo "FAIL: no session bus"; exit 1; }
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  desktop_pids+=("${bus##*$'\n'}")
  export XDG_RUNTIME_DIR=$desktop_tmp/run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  openbox --sm-disable >/dev/null 2>&1 &
  desktop_pids+=($!)
  # openbox owns the screen once it has set its supporting-WM property.
  wait_until "$DESKTOP_WAIT" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
                       grep -q "window id"' ||
    { echo "FAIL: openbox did not start"; exit 1; }
}

# x ARGS...: xdotool, its errors kept in the test's output. None of these
# functions is meant for $(...): a failure there would not be counted.
x() {
  local out
  if ! out=$(xdotool "$@" 2>&1); then
    fail "xdotool $*: $out"
    return 1
  fi
  [ -n "$out" ] && printf '%s\n' "$out"
  return 0
}

keys() { x key --clearmodifiers --delay 60 "$@" >/dev/null; }
type_text() { x type --clearmodifiers --delay 30 "$1" >/dev/null; }

# The program's visible windows, its menus' lists among them.
program_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null; }

# A window the window manager keeps (not a menu's list) gets the keys once
# it is active: waited for, asked for once if it does not come.
await_focus() {
  xwininfo -id "$1" 2>/dev/null | grep -q "Override Redirect State: yes" &&
    return 0
  is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
  wait_until 5 is_active "$1" && return 0
  x windowactivate "$1" >/dev/null
  wait_until "$DESKTOP_WAIT" is_active "$1" || fail "window $1 never active"
}

# wait_window TITLE: the program's visible window whose whole title is
# TITLE, once it shows, in $window (a dialog over it may hold the keys).
wait_window() {
  window=$(timeout "$DESKTOP_WAIT" xdotool search --sync --onlyvisible \
             --pid "$app" --name "^$1\$" 2>/dev/null | head -1)
  [ -n "$window" ] || { fail "no window \"$1\""; return 1; }
}

# wait_other_window [KNOWN...]: a visible window of the program other than
# the main window and those given (a dialog, a message box, a menu's list),
# once one shows, in $window, with the keys going to it.
wait_other_window() {
  window=""
  other_window() {
    local w k
    for w in $(program_windows); do
      [ "$w" = "$main" ] && continue
      for k in "$@"; do [ "$w" = "$k" ] && continue 2; done
      window=$w
      return 0
    done
    return 1
  }
  wait_until "$DESKTOP_WAIT" other_window "$@" ||
    { fail "no window besides the main one"; return 1; }
  await_focus "$window"
}

# wait_gone WINDOW: until the window is no longer shown.
wait_gone() {
  hidden() { ! program_windows | grep -qx "$1"; }
  wait_until "$DESKTOP_WAIT" hidden "$1" || fail "window $1 still shown"
}

# wait_text REGEX: once a control of the program (a label, a field, a list
# item, a window's name) shows a text matching REGEX, that text in $text.
# Read through the accessibility interface, as a screen reader reads it.
wait_text() {
  text=$(/usr/bin/python3 "$desktop_dir/screen_text.py" "$app" "$1" \
           "$DESKTOP_WAIT") || { fail "the screen never showed /$1/"; return 1; }
}

# wait_lines FILE COUNT: until FILE holds COUNT lines (a results file
# written hit by hit).
wait_lines() {
  count_is() { [ -f "$1" ] && [ "$(wc -l <"$1")" = "$2" ]; }
  wait_until "$DESKTOP_WAIT" count_is "$1" "$2" ||
    { fail "$1 holds $( [ -f "$1" ] && wc -l <"$1" || echo no) lines, not $2"
      return 1; }
}

# program_launch FOLDER [VAR=VALUE...] -- [ARGS...]: starts PROGRAM (the
# built one unless set) in FOLDER with a home of its own for this case, and
# waits for nothing (what it shows first may be a message box).
program_launch() {
  local folder=$1
  shift
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  home=$desktop_tmp/home-${case_name:-case}
  mkdir -p "$home"
  (cd "$folder" && exec env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
     XDG_DATA_HOME="$home/.local/share" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
     "${envs[@]}" "${PROGRAM:-$exe}" "$@") \
    >"$desktop_tmp/${case_name:-case}.err" 2>&1 &
  app=$!
  main=""
}

# program_start FOLDER [VAR=VALUE...] -- [ARGS...]: program_launch, then
# waits for the main window and closes the splash.
program_start() {
  program_launch "$@"
  wait_window "$main_title" || { app_failed; return 1; }
  main=$window
  wait_other_window || return 1
  local splash=$window
  keys Return
  wait_gone "$splash"
}

# What the program said on its way out, for a failure's message.
app_failed() { fail "its output: $(cat "$desktop_tmp/${case_name:-case}.err")"; }

program_stop() {
  [ -n "$app" ] || return 0
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=""
}

# zefania_from_data DATA NAME ID EDIT [HEADING VERSE]: a Zefania Bible made
# from the data files in DATA (Latin-1, CR LF), named NAME, abbreviated ID,
# its text changed by the sed expression EDIT so that it tells itself apart
# from the program's, verse VERSE of chapter HEADING left out. A line is a
# chapter's heading when it is the next caption of the index ("1 Samuel 1"
# starts as a verse line does); a book starts where the caption's name
# changes.
zefania_from_data() {
  local data=$1 name=$2 id=$3 edit=$4 skip_heading=${5:-} skip_verse=${6:-}
  for t in VELHO NOVO; do
    tr -d '\r' <"$data/$t.IDX" | sed 's/^/@/'
    tr -d '\r' <"$data/$t.DAT"
  done | iconv -f LATIN1 -t UTF-8 |
    sed "s/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; $edit" |
    awk -v bible="$name" -v id="$id" -v skip_heading="$skip_heading" \
        -v skip_verse="$skip_verse" '
      BEGIN { printf "<XMLBIBLE biblename=\"%s\"><INFORMATION>", bible
              printf "<identifier>%s</identifier></INFORMATION>\n", id }
      /^@/ { captions[++listed] = substr($0, 2); next }
      $0 == captions[next_caption + 1] {
        ++next_caption; heading = $0; name = $0; sub(/ [0-9]+$/, "", name)
        if (chapter_open) print "</CHAPTER>"
        if (name != book) { if (book != "") print "</BIBLEBOOK>"
                            book = name; printf "<BIBLEBOOK bnumber=\"%d\">\n", ++books }
        printf "<CHAPTER cnumber=\"%s\">\n", $NF; chapter_open = 1; next }
      skip_verse != "" && heading == skip_heading && $1 == skip_verse { next }
      { n = $1; sub(/^[0-9]+ /, ""); printf "<VERS vnumber=\"%s\">%s</VERS>\n", n, $0 }
      END { print "</CHAPTER></BIBLEBOOK></XMLBIBLE>" }'
}
