# kivo in a real SDL window: sourced by tests/e2e_games/games_test.sh,
# which has started the X server and gives start_game, the window helpers of
# tests/e2e/xlib.sh and the play directory $play.
# shellcheck shell=bash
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
