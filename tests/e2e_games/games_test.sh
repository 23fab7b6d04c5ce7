#!/usr/bin/env bash
# The real game programs in a real SDL window on a private Xvfb display,
# played with real X key events and checked through window screenshots, the
# files they write, their sound output and their exit status.
#   games_test.sh GAME PROGRAM OHJEET
# The steps of each game are its own, in tests/GAME/window_session.sh.
# Exit 0 pass, 1 fail, 77 skipped (the X tools are not installed).
set -uo pipefail

case_name=${1:?usage: games_test.sh CASE PROGRAM OHJEET}
program=${2:?usage: games_test.sh CASE PROGRAM OHJEET}
ohjeet=${3:?usage: games_test.sh CASE PROGRAM OHJEET}
program=$(realpath "$program")
[[ -f "$ohjeet" ]] || { echo "FAIL: $ohjeet is missing (it is built with the instructions_file target)"; exit 1; }

# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"

need_tools Xvfb xdotool import convert identify
make_work varkon-e2e-games
play="$work/play"
mkdir -p "$play"
cp "$ohjeet" "$play/ohjeet.txt"

# Starts the game in its play directory with real (disk) audio and waits for
# its window, named after the game.
start_game() { start_window "$1" "$play" disk "$program"; }

# True when the disk audio file holds sound: float samples, silence is zero.
audio_sounded() {
  [[ -s "$work/audio.raw" ]] && (($(tr -d '\000' <"$work/audio.raw" | head -c 4096 | wc -c) > 0))
}

BACKGROUND_32=550000 BACKGROUND_8=000055

# From the result screen of a ten-best game: a key, the short name "matti"
# (its prompt ends at column $1), the end menu, "q" and the farewell flag.
name_entry_to_flag() {
  keys x
  wait_for_screen 5 cells_show 12 21 "$1" "$WHITE" || fatal "no name entry after the result"
  xdotool type --delay 60 "matti"
  wait_for_screen 5 cells_show 12 36 40 "$LIGHT_RED" || fail "name entry: the name is not light red"
  keys Return
  wait_for_screen 5 cells_show 21 20 45 "$LIGHT_CYAN" || fatal "no end menu after the name"
  keys q
  wait_for_screen 10 pixel_is 350 220 "$WHITE" || fatal "q at the end menu: no farewell flag"
  wait_for_screen 5 pixel_is 267 220 "$BLUE" || fail "farewell: the flag's cross is $(frame_pixel 267 220)"
}

# The ten-best list $1 of ten lines with MATTI first, and one log record.
ten_best_and_log_written() {
  local list_lines log_lines
  list_lines=$(tr -cd '\n' <"$play/$1" | wc -c)
  [[ "$list_lines" == 10 ]] || fail "$1 has $list_lines lines, expected 10"
  head -c 5 "$play/$1" | grep -qx "MATTI" || fail "$1 does not start with MATTI"
  log_lines=$(tr -cd '\n' <"$play/rek.lst" 2>/dev/null | wc -c)
  [[ "$log_lines" == 1 ]] || fail "rek.lst has $log_lines lines, expected 1"
}

# The game's own session, in its tests' directory.
session="$(dirname "${BASH_SOURCE[0]}")/../$case_name/window_session.sh"
if [[ ! -f "$session" ]]; then
  echo "SKIP: $case_name has no window session (tests/$case_name/window_session.sh)"
  exit 77
fi
# shellcheck source=/dev/null
. "$session"

finish
