# Helpers for the tests that run a program in a real SDL window on a private
# Xvfb display. Sourced (after `set -uo pipefail`), never run:
#   . "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
# The test keeps its program's process id in $app_pid; the program, the X
# server ($xvfb_pid) and the work directory ($work) go when the test exits.
# shellcheck shell=bash

xvfb_pid=""
app_pid=""
work=""
failures=0

# Skips the test (exit 77) when one of the tools is not installed.
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (tools/install-deps.sh --test)"
      exit 77
    fi
  done
}

# A fresh work directory in $work, named after $1; cleaned up on exit.
make_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap xlib_cleanup EXIT
  # What a window remembers (its size, full screen) and Xlib's compose cache
  # stay in the test's own place.
  export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
}

xlib_cleanup() {
  [[ -n "$app_pid" ]] && kill -KILL "$app_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill -TERM "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [[ -n "$work" ]] && rm -rf "$work"
}

# A failed check; the test goes on and fails at the end.
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A private X server on a free display (Xvfb picks it and writes its number);
# DISPLAY is exported. A server that does not start fails the test at once.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
  done
  if [[ ! -s "$work/display" ]]; then
    cat "$work/xvfb.err"
    echo "FAIL: Xvfb did not start"
    exit 1
  fi
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
}

# The id of the window titled exactly $1, waiting up to 10 s for it to
# appear; empty when none does.
window_named() {
  timeout 10 xdotool search --sync --name "^$1\$" | head -1
}

# Where the 640x350 frame lies in a window picture of $1 x $2 pixels: the
# largest centred 4:3 rectangle, in $frame_x, $frame_y, $frame_w, $frame_h.
# shellcheck disable=SC2034 # the frame_ variables are read by the test
frame_in() {
  local w=$1 h=$2
  if ((w * 3 > h * 4)); then
    frame_h=$h
    frame_w=$((h * 4 / 3))
  else
    frame_w=$w
    frame_h=$((w * 3 / 4))
  fi
  frame_x=$(((w - frame_w) / 2))
  frame_y=$(((h - frame_h) / 2))
}

# --- reading a program's window -------------------------------------------

# A step the rest of the test depends on: the failure, the program's error
# output, and the end of the test.
fatal() {
  echo "FAIL: $*"
  [[ -s "$work/stderr" ]] && sed 's/^/  program: /' "$work/stderr"
  exit 1
}

# Starts a program in directory $2 on SDL's audio driver $3 (the disk driver
# writes to $work/audio.raw): the program and its arguments follow. Waits for
# its window, titled exactly $1, in $window, and gives it the focus, so the
# keys go to it whatever the pointer does.
start_window() {
  local title=$1 dir=$2 audio=$3
  shift 3
  (cd "$dir" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="$audio" \
    SDL_DISKAUDIOFILE="$work/audio.raw" "$@") >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
  window=$(window_named "$title")
  [[ -n "$window" ]] || fatal "no $title window appeared"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}

# Real key events (XTEST) to the window that has the focus.
keys() { xdotool key --delay 40 "$@"; }

# A screenshot of the window in $shot, and where the 640x350 frame lies in it.
shoot() {
  shot="$work/shot.png"
  import -window "$window" "$shot" 2>/dev/null || return 1
  local w h
  read -r w h < <(identify -format '%w %h' "$shot")
  frame_in "$w" "$h"
}

# The colour (RRGGBB) of frame pixel x,y in the last screenshot.
frame_pixel() {
  local x=$((frame_x + (2 * $1 + 1) * frame_w / 1280))
  local y=$((frame_y + (2 * $2 + 1) * frame_h / 700))
  convert "$shot" -format "%[hex:p{$x,$y}]" info: | cut -c1-6
}

# The colour (RRGGBB) in the middle of text cell row,column (from 1).
cell_pixel() { frame_pixel $((($2 - 1) * 8 + 4)) $((($1 - 1) * 14 + 7)); }

pixel_is() { [[ "$(frame_pixel "$1" "$2")" == "$3" ]]; }
cell_is() { [[ "$(cell_pixel "$1" "$2")" == "$3" ]]; }

# The colours (RRGGBB, one per line) shown in text cells row, columns c1..c2.
# (The histogram is read whole before it is searched: a search that stopped
# early would fail the pipe.)
cell_colours() {
  local row=$1 c1=$2 c2=$3
  local x0=$((frame_x + (c1 - 1) * 8 * frame_w / 640))
  local x1=$((frame_x + c2 * 8 * frame_w / 640))
  local y0=$((frame_y + (row - 1) * 14 * frame_h / 350))
  local y1=$((frame_y + row * 14 * frame_h / 350))
  convert "$shot" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -format '%c' histogram:info: |
    grep -o '#[0-9A-Fa-f]\{6\}' | cut -c2- | tr a-f A-F
}

# True when the cells row, c1..c2 show every one of the given colours.
cells_show() {
  local row=$1 c1=$2 c2=$3
  shift 3
  local colours
  colours=$(cell_colours "$row" "$c1" "$c2")
  for colour in "$@"; do grep -qx "$colour" <<<"$colours" || return 1; done
}

# Waits (up to $1 seconds) until the command after it holds on a fresh screenshot.
wait_for_screen() {
  local deadline=$((SECONDS + $1))
  shift
  while ((SECONDS <= deadline)); do
    shoot && "$@" && return 0
    sleep 0.2
  done
  return 1
}

# Waits (up to $1 seconds) for the program to end; its status goes to
# $exit_status.
wait_for_exit() {
  local deadline=$((SECONDS + $1))
  [[ -z "$app_pid" ]] && return 0
  exit_status="still running"
  while ((SECONDS <= deadline)); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      exit_status=$?
      app_pid=""
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# EGA colours as the window shows them.
# shellcheck disable=SC2034 # read by the tests
BLACK=000000 BLUE=0000AA CYAN=00AAAA MAGENTA=AA00AA GREY=AAAAAA DARK_GREY=555555
# shellcheck disable=SC2034
LIGHT_BLUE=5555FF LIGHT_GREEN=55FF55 LIGHT_RED=FF5555 LIGHT_MAGENTA=FF55FF LIGHT_CYAN=55FFFF
# shellcheck disable=SC2034
YELLOW=FFFF55 WHITE=FFFFFF

# The test's verdict: status 1 after any failed check, else PASS.
finish() {
  ((failures == 0)) || exit 1
  echo "PASS: ${case_name:?}"
}
