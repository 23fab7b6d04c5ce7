# tarno3 in a real SDL window: sourced by tests/e2e_games/games_test.sh,
# which has started the X server and gives start_game, the window helpers of
# tests/e2e/xlib.sh and the play directory $play.
# shellcheck shell=bash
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
