#!/usr/bin/env bash
# The real game programs in a real SDL window on a private Xvfb display,
# played with real X key events and checked through window screenshots, the
# files they write, their sound output and their exit status.
#   games_test.sh tumpa PROGRAM OHJEET
#   games_test.sh tarno1 PROGRAM OHJEET
#   games_test.sh tarno2 PROGRAM OHJEET
#   games_test.sh tarno3 PROGRAM OHJEET
#   games_test.sh kivo PROGRAM OHJEET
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

case "$case_name" in
  tumpa)
    start_xvfb
    start_game tumpa
    # The title: grey screen, the "ALKURAHAT" box, the cyan row of half blocks.
    wait_for_screen 10 cell_is 25 1 "$GREY" || fatal "no grey title screen (corner cell $(cell_pixel 25 1))"
    cells_show 11 35 43 "$LIGHT_CYAN" "$GREY" || fail "title: ALKURAHAT is not light cyan on grey"
    cells_show 10 33 49 "$YELLOW" || fail "title: the box is not yellow"
    # The upper half of a "▀" cell of the row at (15,22).
    pixel_is $((29 * 8 + 4)) $((14 * 14 + 3)) "$CYAN" || fail "title: the row of 38 ▀ is not cyan"
    pixel_is $((29 * 8 + 4)) $((14 * 14 + 11)) "$GREY" || fail "title: below the ▀ row is not grey"
    # Enter starts the game; the title drops one of two keys read in a tick,
    # so Enter is given again until the game screen is there.
    for _ in 1 2 3 4 5; do
      keys Return
      wait_for_screen 2 cell_is 23 62 "$MAGENTA" && break
    done
    cell_is 23 62 "$MAGENTA" || fatal "Enter on the title: no game screen (keys bar $(cell_pixel 23 62))"
    cell_is 13 5 "$BLACK" || fail "game screen: a card is shown before the deal"
    cells_show 2 4 15 "$BLUE" || fail "game screen: the PELIT box is not blue"
    # The stake key: stake 2 with its note, and the payout table for it.
    keys p
    wait_for_screen 5 cells_show 5 50 58 "$YELLOW" || fail "p: no payout table in yellow"
    cells_show 11 50 60 "$YELLOW" || fail "p: the payout table has no line on row 11"
    # One round: deal, stand.
    keys Return
    wait_for_screen 5 cell_is 13 5 "$WHITE" || fail "the deal shows no player's card"
    keys r
    sleep 1
    shoot || fatal "no screenshot after standing"
    cell_is 13 5 "$WHITE" || fail "after standing: no white card face at the player's card (row 13)"
    cell_is 19 3 "$WHITE" || fail "after standing: the player's card has no white border (row 19)"
    cell_is 5 5 "$WHITE" || fail "after standing: no white card face at the dealer's card (row 5)"
    for column in 6 16 24 32 40 50 62 70; do
      cell_is 23 "$column" "$MAGENTA" || fail "keys bar: cell 23,$column is $(cell_pixel 23 "$column"), not magenta"
    done
    cell_is 23 2 "$DARK_GREY" || fail "keys bar row: column 2 is $(cell_pixel 23 2), not dark grey"
    # A win waits for "v" (a round without a win ignores it); "q" is ignored
    # while "TUPLAATKO ?" waits, so "v" is given until the program ends.
    for _ in $(seq 8); do
      keys v
      sleep 1.5
      keys q
      wait_for_exit 2 && break
    done
    wait_for_exit 1
    [[ "$exit_status" == 0 ]] || fail "q: exit status $exit_status, expected 0"
    audio_sounded || fail "the audio output stayed silent (the stake note)"
    ;;
  tarno1)
    start_xvfb
    start_game tarno1
    # Title (after the start-up check): "ALKURAHAT" in yellow on black.
    wait_for_screen 10 cells_show 11 34 43 "$YELLOW" "$BLACK" || fatal "no tarno1 title screen"
    cells_show 13 20 30 "$CYAN" || fail "title: Versio 1.25 is not cyan"
    [[ -e "$play/rek.lst" ]] || fail "start-up: rek.lst was not created"
    [[ -e "$play/tarenk1.lst" ]] || fail "start-up: tarenk1.lst was not created"
    keys Return
    wait_for_screen 5 cells_show 22 24 60 "$MAGENTA" || fatal "Enter on the title: no name entry"
    xdotool type --delay 60 "matti"
    wait_for_screen 5 cells_show 23 27 31 "$LIGHT_RED" || fail "name entry: the name is not shown in light red"
    keys Return
    # The main screen: frame lines in dark grey, boxes in grey, the menu lit.
    wait_for_screen 5 pixel_is 320 40 "$DARK_GREY" || fatal "no main screen (frame line $(frame_pixel 320 40))"
    pixel_is 320 0 "$DARK_GREY" || fail "main screen: the outline at the top is $(frame_pixel 320 0)"
    pixel_is 0 200 "$DARK_GREY" || fail "main screen: the outline at the left is $(frame_pixel 0 200)"
    pixel_is 320 275 "$DARK_GREY" || fail "main screen: the line at y 275 is $(frame_pixel 320 275)"
    pixel_is 205 20 "$DARK_GREY" || fail "main screen: the line at x 205 is $(frame_pixel 205 20)"
    pixel_is 320 42 "$GREY" || fail "main screen: the playing field box is $(frame_pixel 320 42)"
    pixel_is 320 39 "$BLACK" || fail "main screen: above the frame line is $(frame_pixel 320 39)"
    cells_show 21 3 12 "$LIGHT_MAGENTA" || fail "main screen: Käynnistys is not lit"
    cells_show 22 23 32 "$LIGHT_MAGENTA" || fail "main screen: Heitot is not lit"
    cells_show 21 23 33 "$DARK_GREY" || fail "main screen: Voitonmaksu is lit before a win"
    # A turn of one throw; keys during the throw would be read as force keys,
    # so "q" waits for the throw count.
    keys Return
    wait_for_screen 10 cells_show 19 3 12 "$BLUE" || fatal "the throw never finished (no '1. heitto')"
    pixel_is 320 40 "$DARK_GREY" || fail "after the throw: the frame line is $(frame_pixel 320 40)"
    keys q
    wait_for_screen 15 cells_show 20 23 56 "$LIGHT_CYAN" "$BACKGROUND_32" || fatal "q: no end screen"
    keys q
    wait_for_screen 10 pixel_is 350 220 "$WHITE" || fatal "q on the end screen: no farewell flag"
    wait_for_screen 5 pixel_is 267 220 "$BLUE" || fail "farewell: the flag's cross is $(frame_pixel 267 220)"
    pixel_is 600 30 "$BACKGROUND_8" || fail "farewell: the background is $(frame_pixel 600 30)"
    keys x
    wait_for_screen 10 cell_is 10 40 "$BLUE" || fatal "a key at the farewell: no news screen"
    keys x
    wait_for_exit 10 || fatal "the program did not end after the news screen"
    [[ "$exit_status" == 0 ]] || fail "exit status $exit_status, expected 0"
    # The list and the log: one finished game logged, the list rewritten.
    [[ -s "$play/tarenk1.lst" ]] || fail "tarenk1.lst is missing or empty"
    list_lines=$(tr -cd '\n' <"$play/tarenk1.lst" | wc -c)
    [[ "$list_lines" == 50 ]] || fail "tarenk1.lst has $list_lines lines, expected 50"
    log_lines=$(tr -cd '\n' <"$play/rek.lst" 2>/dev/null | wc -c)
    [[ "$log_lines" == 1 ]] || fail "rek.lst has $log_lines lines, expected 1"
    audio_sounded || fail "the audio output stayed silent"
    ;;
  tarno2)
    start_xvfb
    start_game tarno2
    # Title (after the start-up check): "RAHAT" in yellow, the version in cyan.
    wait_for_screen 10 cells_show 11 35 45 "$YELLOW" "$BLACK" || fatal "no tarno2 title screen"
    cells_show 13 20 30 "$CYAN" || fail "title: Versio 1.11 is not cyan"
    cells_show 22 24 61 "$WHITE" || fail "title: the first help line is not white"
    [[ -e "$play/tarenk2.lst" ]] && fail "start-up: tarenk2.lst was looked for"
    keys Return
    # The main screen: the fourth lower field's line in dark grey, boxes in grey.
    wait_for_screen 5 pixel_is 490 300 "$DARK_GREY" || fatal "no main screen (line $(frame_pixel 490 300))"
    pixel_is 400 277 "$GREY" || fail "main screen: the lower box is $(frame_pixel 400 277)"
    pixel_is 325 21 "$YELLOW" || fail "main screen: the circle is $(frame_pixel 325 21)"
    cells_show 21 3 12 "$LIGHT_MAGENTA" || fail "main screen: Käynnistys is not lit"
    cells_show 23 23 29 "$LIGHT_MAGENTA" || fail "main screen: Tavoite is not lit"
    cells_show 21 44 51 "$DARK_GREY" || fail "main screen: TRIPLAUS is lit before a win"
    cells_show 5 33 39 "$LIGHT_CYAN" || fail "main screen: TAVOITE is not light cyan"
    # The target key, then a turn of one throw; "q" waits for the throw count
    # (a key during the throw is looked at as a force key).
    keys t
    wait_for_screen 5 cells_show 5 43 43 "$WHITE" || fail "t: the target is not shown in white"
    keys Return
    wait_for_screen 10 cells_show 19 3 12 "$BLUE" || fatal "the throw never finished (no '1 . heitto')"
    # "q" ends the game at the wait after the turn, or at "TRIPLAATKO ?".
    keys q
    wait_for_screen 20 cells_show 8 21 38 "$YELLOW" "$BACKGROUND_32" || fatal "q: no result screen"
    name_entry_to_flag 35
    pixel_is 600 30 "$BACKGROUND_8" || fail "farewell: the background is $(frame_pixel 600 30)"
    keys x
    wait_for_screen 10 cell_is 10 40 "$BLUE" || fatal "a key at the farewell: no news screen"
    keys x
    wait_for_exit 10 || fatal "the program did not end after the news screen"
    [[ "$exit_status" == 0 ]] || fail "exit status $exit_status, expected 0"
    ten_best_and_log_written tarenk2.lst
    audio_sounded || fail "the audio output stayed silent"
    ;;
  tarno3)
    LIGHT_GREEN=55FF55
    start_xvfb
    start_game tarno3
    # Title (after the start-up check): "ALKURAHAT" in yellow, the version in
    # cyan, the second help line in light green.
    wait_for_screen 10 cells_show 11 34 42 "$YELLOW" "$BLACK" || fatal "no tarno3 title screen"
    cells_show 13 21 31 "$CYAN" || fail "title: Versio 1.12 is not cyan"
    cells_show 23 24 61 "$LIGHT_GREEN" || fail "title: the second help line is not light green"
    [[ -e "$play/tarenk3.lst" ]] && fail "start-up: tarenk3.lst was looked for"
    keys Return
    # The opponent analysis over the game screen, its dial going round.
    wait_for_screen 10 cells_show 16 15 41 "$LIGHT_GREEN" || fatal "Enter on the title: no analysis"
    wait_for_screen 5 cells_show 18 25 30 "$YELLOW" || fail "analysis: the type's name is not yellow"
    keys x
    sleep 0.5
    # Still there: the analysis leaves only on Enter, Esc or Space.
    wait_for_screen 3 cells_show 16 15 41 "$LIGHT_GREEN" || fail "analysis: x left the analysis"
    keys Return
    # The Idle wait: the analysis cleared, the start command lit.
    wait_for_screen 5 cells_show 8 58 67 "$LIGHT_MAGENTA" || fatal "Enter: no Idle wait after the analysis"
    cells_show 16 15 41 "$LIGHT_GREEN" && fail "Idle: the analysis is still shown"
    pixel_is 0 200 "$DARK_GREY" || fail "Idle: the outline at the left is $(frame_pixel 0 200)"
    keys Return
    wait_for_screen 10 cells_show 2 41 48 "$BLUE" || fatal "the throw never finished (no '1 . heitto')"
    # "q" ends the game at the wait after the turn (no win, or "TUPLAATKO ?"),
    # after the computer's turn: its double-ups may take many seconds.
    keys q
    wait_for_screen 50 cells_show 8 31 47 "$YELLOW" "$BACKGROUND_32" || fatal "q: no end screen"
    name_entry_to_flag 31
    keys x
    # The news screen and the exit tune, then the program ends by itself.
    wait_for_exit 20 || fatal "the program did not end after the goodbye"
    [[ "$exit_status" == 0 ]] || fail "exit status $exit_status, expected 0"
    ten_best_and_log_written tarenk3.lst
    audio_sounded || fail "the audio output stayed silent"
    ;;
  kivo)
    start_xvfb
    start_game kivo
    # The title: grey screen, the "ALKURAHAT" box, the start money in blue.
    wait_for_screen 10 cell_is 25 1 "$GREY" || fatal "no grey title screen (corner cell $(cell_pixel 25 1))"
    cells_show 11 30 38 "$LIGHT_CYAN" "$GREY" || fail "title: ALKURAHAT is not light cyan on grey"
    cells_show 10 28 47 "$YELLOW" || fail "title: the box is not yellow"
    cells_show 11 44 44 "$BLUE" && fail "title: the start money has three digits before an arrow"
    # Right arrows as key events: 50 becomes 105, a third digit at column 44.
    keys Right Right Right Right Right Right Right Right Right Right Right
    wait_for_screen 5 cells_show 11 44 44 "$BLUE" || fail "Right on the title: the start money did not reach 105"
    keys Return
    wait_for_screen 5 cells_show 23 31 39 "$WHITE" "$BLUE" || fatal "Enter on the title: no board (keys bar $(cell_pixel 23 32))"
    wait_for_screen 5 cell_is 5 5 "$LIGHT_BLUE" || fail "board: the cursor is not light blue at 5,5 ($(cell_pixel 5 5))"
    # The cursor on the arrows, then a mark: the rank blinks light cyan on grey.
    keys Right Down
    wait_for_screen 5 cell_is 8 9 "$LIGHT_BLUE" || fail "arrows: the cursor did not move to 8,9"
    wait_for_screen 5 cell_is 5 5 "$WHITE" || fail "arrows: the cursor's old place is not white again"
    keys v
    wait_for_screen 5 cells_show 8 7 7 "$LIGHT_CYAN" || fail "v: the mark's rank is not light cyan"
    wait_for_screen 5 cells_show 6 65 78 "$YELLOW" || fail "v: no payout table in yellow"
    # The draw: ten backs and faces on rows 13-20.
    keys Return
    wait_for_screen 10 cell_is 13 77 "$WHITE" || fatal "Enter: the tenth drawn number never showed"
    wait_for_screen 5 cells_show 5 12 18 "$WHITE" || fail "the draw: the marked card is not shown in front"
    # A win waits for "v" (a round without one ignores it); then "q" quits.
    for _ in $(seq 8); do
      keys v
      sleep 1.5
      keys q
      wait_for_exit 2 && break
    done
    wait_for_exit 1
    [[ "$exit_status" == 0 ]] || fail "q: exit status $exit_status, expected 0"
    audio_sounded || fail "the audio output stayed silent"
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

finish
