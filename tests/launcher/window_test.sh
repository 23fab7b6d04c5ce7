#!/usr/bin/env bash
# The launcher in a real SDL window on a private Xvfb display, played with
# real X key events and checked through window screenshots.
#   window_test.sh menu LAUNCHER     the menu, tumpa and tarno1 started from it
#                                    and the menu back after each, the best
#                                    result of a list, the cursor arrows
#   window_test.sh options LAUNCHER  --window, the size remembered (asked for and
#                                    changed by the player), --fullscreen,
#                                    --volume 0 on the disk audio driver
#   window_test.sh no-instructions LAUNCHER TARNO1
#                                    tarno1 by hand without ohjeet.txt
#   window_test.sh no-sound LAUNCHER one line, not the sound library's, when
#                                    no audio device opens
# Exit 0 pass, 1 fail, 77 skipped (the X tools are not installed).
set -uo pipefail

case_name=${1:?usage: window_test.sh CASE LAUNCHER}
launcher=$(realpath "${2:?usage: window_test.sh CASE LAUNCHER}")
tarno1=${3:-}
# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
need_tools Xvfb xdotool import convert identify python3
make_work "varkon-launcher-$case_name"
export HOME="$work/home" XDG_DATA_HOME="$work/data"
play="$work/data/casino-varkon"
mkdir -p "$HOME" "$work/start"

# Starts the launcher with the given arguments and waits for its window ($1 its title).
start() {
  local title=$1
  shift
  start_window "$title" "$work/start" "${audio:-dummy}" "$launcher" "$@"
}
# The pixels of cells row, c1..c2 of the last screenshot, as one checksum.
cells_sum() {
  local x0=$((frame_x + ($2 - 1) * 8 * frame_w / 640)) x1=$((frame_x + $3 * 8 * frame_w / 640))
  local y0=$((frame_y + ($1 - 1) * 14 * frame_h / 350)) y1=$((frame_y + $1 * 14 * frame_h / 350))
  convert "$shot" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage rgb:- | md5sum | cut -c1-32
}
geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

BACKGROUND_32=550000
# The menu: blue under the games, the light cyan title, a game marked in cyan.
menu_shown() {
  cell_is 10 40 "$BLUE" && cells_show 2 23 57 "$LIGHT_CYAN" &&
    { cells_show 5 8 73 "$CYAN" || cells_show 14 8 73 "$CYAN"; }
}

case "$case_name" in
  menu)
    # A best result in tarno1's list: "MATTI@ 125 ", every character 7 lower.
    mkdir -p "$play"
    python3 -c 'import sys; sys.stdout.buffer.write(bytes(c - 7 for c in b"MATTI@ 125 ") + b"\r\n")' \
      >"$play/tarenk1.lst"
    start_xvfb
    start casino-varkon
    wait_for_screen 10 menu_shown || fatal "no menu (cell 10,40 $(cell_pixel 10 40))"
    cells_show 6 25 50 "$LIGHT_GREEN" || fail "menu: tarno1's best result is not shown in light green"
    [[ -f "$play/ohjeet.txt" ]] || fail "the instructions were not copied into the play directory"
    [[ "$(readlink "/proc/$app_pid/cwd")" == "$play" ]] || fail "the launcher runs in $(readlink "/proc/$app_pid/cwd")"

    # tumpa from its digit: its grey title; the cursor arrows leave the money alone.
    keys 4
    wait_for_screen 10 cell_is 25 1 "$GREY" || fatal "4: no tumpa title"
    before=$(cells_sum 11 44 48)
    keys Right Right
    sleep 0.5
    shoot && [[ "$(cells_sum 11 44 48)" == "$before" ]] || fail "tumpa title: the cursor arrows changed the money"
    for _ in 1 2 3 4 5; do
      keys Return
      wait_for_screen 2 cell_is 23 62 "$MAGENTA" && break
    done
    cell_is 23 62 "$MAGENTA" || fatal "tumpa: no game screen"
    # An Enter given twice has dealt a round: "r" stands and "v" collects a
    # win (both do nothing before a deal), then "q" ends tumpa.
    for _ in 1 2 3 4 5; do
      keys q
      wait_for_screen 2 menu_shown && break
      keys r
      sleep 1
      keys v
      sleep 1.5
    done
    menu_shown || fatal "q in tumpa: the menu did not come back"
    kill -0 "$app_pid" 2>/dev/null || fatal "the launcher ended with tumpa"

    # tarno1 with Up and Enter (from tumpa, the marked game, up three).
    keys Up Up Up Return
    wait_for_screen 10 cells_show 11 34 43 "$YELLOW" || fatal "no tarno1 title"
    before=$(cells_sum 11 44 48)
    keys Right
    sleep 0.5
    shoot && [[ "$(cells_sum 11 44 48)" != "$before" ]] || fail "tarno1 title: the right arrow did not change the money"
    keys Left
    sleep 0.5
    shoot && [[ "$(cells_sum 11 44 48)" == "$before" ]] || fail "tarno1 title: the left arrow did not bring the money back"
    keys Return
    wait_for_screen 5 cells_show 22 24 60 "$MAGENTA" || fatal "tarno1: no name entry"
    xdotool type --delay 60 "ville"
    keys Return
    wait_for_screen 5 cells_show 21 3 12 "FF55FF" || fatal "tarno1: no main screen"
    keys q
    wait_for_screen 15 cells_show 20 23 56 "$BACKGROUND_32" || fatal "q: no end screen"
    keys q
    wait_for_screen 10 cell_is 16 28 "$WHITE" || fatal "q on the end screen: no farewell flag"
    keys x
    wait_for_screen 10 cell_is 10 40 "$BLUE" || fatal "no news screen"
    keys x
    wait_for_screen 10 menu_shown || fatal "the menu did not come back after tarno1"
    grep -c . "$play/rek.lst" | grep -qx 1 || fail "tarno1 did not log its game in the play directory"
    keys Escape
    wait_for_exit 10 || fatal "Esc: the launcher did not end"
    [[ "$exit_status" == 0 ]] || fail "Esc: exit status $exit_status"
    ;;
  options)
    start_xvfb
    start tumpa --window 800x600 tumpa
    [[ "$(geometry)" == "800x600" ]] || fail "--window 800x600 opened $(geometry)"
    kill -TERM "$app_pid"
    wait_for_exit 10 || fatal "SIGTERM did not end the launcher"
    grep -qx "window=800x600" "$XDG_CONFIG_HOME/casino-varkon/host.conf" || fail "the size was not remembered"
    start tumpa tumpa
    [[ "$(geometry)" == "800x600" ]] || fail "after a restart the window is $(geometry), not 800x600"
    # The player makes it larger: that size comes back next time.
    xdotool windowsize --sync "$window" 1000 750 2>/dev/null || xdotool windowsize "$window" 1000 750
    sleep 0.5
    kill -TERM "$app_pid"
    wait_for_exit 10
    start tumpa tumpa
    [[ "$(geometry)" == "1000x750" ]] || fail "after resizing and a restart the window is $(geometry), not 1000x750"
    kill -TERM "$app_pid"
    wait_for_exit 10
    start tumpa --fullscreen tumpa
    kill -TERM "$app_pid"
    wait_for_exit 10
    # Xvfb has no window manager to enlarge the window: the program's own
    # record of its window says full screen.
    grep -qx "fullscreen=yes" "$XDG_CONFIG_HOME/casino-varkon/host.conf" ||
      fail "--fullscreen: the window was not in full screen when it closed"
    # The title tune of tarno1 sounds at volume 100, nothing at volume 0; the
    # device runs all the same.
    for volume in 100 0; do
      rm -f "$work/audio.raw"
      audio=disk start tarno1 --window 640x480 --volume "$volume" tarno1
      wait_for_screen 10 cells_show 11 34 43 "$YELLOW" || fatal "volume $volume: no tarno1 title"
      sleep 1
      kill -TERM "$app_pid"
      wait_for_exit 10
      bytes=$(stat -c %s "$work/audio.raw" 2>/dev/null || echo 0)
      # The loudest sample (32-bit floats).
      loud=$(python3 -c 'import array,sys; a=array.array("f"); a.frombytes(open(sys.argv[1],"rb").read()); print(int(max(map(abs,a),default=0)*1e6))' "$work/audio.raw")
      ((bytes > 48000)) || fail "volume $volume: the audio device wrote only $bytes bytes"
      if [[ "$volume" == 0 ]]; then
        ((loud == 0)) || fail "--volume 0: the device played sound"
      else
        ((loud > 0)) || fail "volume 100: the title tune was not heard"
      fi
    done
    grep -qx "volume=0" "$XDG_CONFIG_HOME/casino-varkon/host.conf" || fail "--volume 0 was not remembered"
    grep -q "audio" "$work/stderr" && fail "the audio driver wrote to stderr: $(cat "$work/stderr")"
    ;;
  no-sound)
    # ALSA finds no such device and would say so in many lines of its own.
    start_xvfb
    audio=alsa AUDIODEV=varkon-no-such-device start tumpa tumpa
    wait_for_screen 10 cell_is 25 1 "$GREY" || fatal "no tumpa title without a sound device"
    kill -TERM "$app_pid"
    wait_for_exit 10 || fatal "SIGTERM did not end the game"
    [[ "$exit_status" == 0 ]] || fail "exit status $exit_status"
    [[ "$(cat "$work/stderr")" == "tumpa: no sound device: playing without sound" ]] ||
      fail "stderr is not the one line: $(cat "$work/stderr")"
    ;;
  no-instructions)
    # The game by hand in a directory without ohjeet.txt: its own screen, then
    # one line on stderr naming the file and the directory, and status 1.
    [[ -x "$tarno1" ]] || fatal "no tarno1 program given"
    start_xvfb
    (cd "$work/start" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$tarno1") \
      >"$work/stdout" 2>"$work/stderr" &
    app_pid=$!
    wait_for_exit 20 || fatal "tarno1 did not end without its instructions"
    [[ "$exit_status" == 1 ]] || fail "exit status $exit_status, expected 1"
    [[ "$(wc -l <"$work/stderr")" == 1 ]] || fail "stderr is not one line: $(cat "$work/stderr")"
    grep -q "ohjeet.txt.*$work/start" "$work/stderr" || fail "stderr does not name the file and where: $(cat "$work/stderr")"
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
finish
