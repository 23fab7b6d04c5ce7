# tarno1 in a real SDL window: sourced by tests/e2e_games/games_test.sh,
# which has started the X server and gives start_game, the window helpers of
# tests/e2e/xlib.sh and the play directory $play.
# shellcheck shell=bash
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
