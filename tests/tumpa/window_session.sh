# tumpa in a real SDL window: sourced by tests/e2e_games/games_test.sh,
# which has started the X server and gives start_game, the window helpers of
# tests/e2e/xlib.sh and the play directory $play.
# shellcheck shell=bash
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
