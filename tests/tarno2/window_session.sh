# tarno2 in a real SDL window: sourced by tests/e2e_games/games_test.sh,
# which has started the X server and gives start_game, the window helpers of
# tests/e2e/xlib.sh and the play directory $play.
# shellcheck shell=bash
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
