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
  # What a window remembers (its size, full screen) stays in the test's own place.
  export XDG_CONFIG_HOME="$work/config"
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

# The test's verdict: status 1 after any failed check, else PASS.
finish() {
  ((failures == 0)) || exit 1
  echo "PASS: ${case_name:?}"
}
