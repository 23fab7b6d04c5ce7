#!/usr/bin/env bash
# `make play`: tools/play.sh finds the built game, sets up the play directory
# and starts the game there, never touching the player's lists and log.
#   play_test.sh CASE SOURCE_DIR BUILD_DIR
# Cases: directory (stand-in games in a stand-in build tree), no-display (the
# real build, no display), window (the real build in a window under Xvfb).
# Exit 0 pass, 1 fail, 77 skipped (the X tools are not installed).
set -uo pipefail

case_name=${1:?usage: play_test.sh CASE SOURCE_DIR BUILD_DIR}
source_dir=$(realpath "${2:?usage: play_test.sh CASE SOURCE_DIR BUILD_DIR}")
build_dir=$(realpath "${3:?usage: play_test.sh CASE SOURCE_DIR BUILD_DIR}")
play_sh="$source_dir/tools/play.sh"

# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"

make_work varkon-e2e-play

# Runs play.sh with the given environment assignments; its status goes to
# $status, its messages to $work/err.
play() {
  env -u XDG_DATA_HOME "$@" >"$work/out" 2>"$work/err"
  status=$?
}

case "$case_name" in
  directory)
    # A stand-in build tree: tarno1 and tumpa are built, each writes where
    # it was started; no other game is.
    fake="$work/build"
    mkdir -p "$fake/data" "$fake/games/tarno1" "$fake/games/tumpa" "$fake/games/kivo"
    printf 'instructions\r\n' >"$fake/data/ohjeet.txt"
    for game in tarno1 tumpa; do
      # shellcheck disable=SC2016 # $# and $(pwd) belong to the stand-in
      printf '#!/bin/sh\necho "%s $# $(pwd)" >>"%s/started"\n' "$game" "$work" >"$fake/games/$game/$game"
      chmod +x "$fake/games/$game/$game"
    done
    printf 'not a program\n' >"$fake/games/kivo/kivo" # present but not executable
    mkdir -p "$work/home"

    # First use: the play directory (and its parents) made, the instructions placed.
    data="$work/data/deep"
    play HOME="$work/home" XDG_DATA_HOME="$data" "$play_sh" "$fake" tumpa
    [[ "$status" == 0 ]] || fail "first start: status $status ($(cat "$work/err"))"
    [[ "$(cat "$work/started" 2>/dev/null)" == "tumpa 0 $data/casino-varkon" ]] ||
      fail "first start: the game ran as '$(cat "$work/started" 2>/dev/null)'"
    cmp -s "$fake/data/ohjeet.txt" "$data/casino-varkon/ohjeet.txt" ||
      fail "first start: ohjeet.txt was not copied into the play directory"
    [[ -e "$data/casino-varkon/tarenk1.lst" || -e "$data/casino-varkon/rek.lst" ]] &&
      fail "first start: play.sh made list or log files itself"

    # Later starts: the player's files stay as they are, the instructions too.
    dir="$data/casino-varkon"
    printf 'LIST\r\n' >"$dir/tarenk1.lst"
    printf 'LOG\r\n' >"$dir/rek.lst"
    printf 'TEN\r\n' >"$dir/tarenk2.lst"
    printf 'edited\r\n' >"$dir/ohjeet.txt"
    cp -p "$dir/tarenk1.lst" "$dir/rek.lst" "$dir/tarenk2.lst" "$dir/ohjeet.txt" "$work/home/"
    rm -f "$work/started"
    play HOME="$work/home" XDG_DATA_HOME="$data" "$play_sh" "$fake" tarno1
    [[ "$status" == 0 ]] || fail "second start: status $status"
    [[ "$(cat "$work/started" 2>/dev/null)" == "tarno1 0 $dir" ]] ||
      fail "second start: the game ran as '$(cat "$work/started" 2>/dev/null)'"
    for file in tarenk1.lst rek.lst tarenk2.lst ohjeet.txt; do
      cmp -s "$work/home/$file" "$dir/$file" || fail "second start: $file was changed"
    done

    # A relative XDG_DATA_HOME is ignored: the play directory is under HOME.
    rm -f "$work/started"
    play HOME="$work/home" XDG_DATA_HOME="relative/dir" "$play_sh" "$fake" tumpa
    [[ "$(cat "$work/started" 2>/dev/null)" == "tumpa 0 $work/home/.local/share/casino-varkon" ]] ||
      fail "relative XDG_DATA_HOME: the game ran as '$(cat "$work/started" 2>/dev/null)'"
    [[ -f "$work/home/.local/share/casino-varkon/ohjeet.txt" ]] ||
      fail "relative XDG_DATA_HOME: no ohjeet.txt under HOME"
    [[ -e "relative" || -e "$work/relative" ]] && fail "relative XDG_DATA_HOME: a relative directory was made"
    # No XDG_DATA_HOME at all: the same place.
    rm -f "$work/started"
    play HOME="$work/home" "$play_sh" "$fake" tumpa
    [[ "$(cat "$work/started" 2>/dev/null)" == "tumpa 0 $work/home/.local/share/casino-varkon" ]] ||
      fail "no XDG_DATA_HOME: the game ran as '$(cat "$work/started" 2>/dev/null)'"

    # An unknown game, and a known one that is not built: the games are listed.
    rm -f "$work/started"
    for game in blackjack kivo tarno2 ""; do
      play HOME="$work/home" XDG_DATA_HOME="$work/other" "$play_sh" "$fake" "$game"
      [[ "$status" != 0 ]] || fail "game '$game': status 0"
      if [[ -n "$game" ]]; then
        grep -q "Games: tarno1 tarno2 tarno3 tumpa kivo" "$work/err" ||
          fail "game '$game': the games are not listed ($(cat "$work/err"))"
        grep -q "built: tarno1 tumpa\$" "$work/err" ||
          fail "game '$game': the built games are not listed ($(cat "$work/err"))"
      fi
      [[ -e "$work/started" ]] && fail "game '$game': a game was started"
      [[ -e "$work/other" ]] && fail "game '$game': a play directory was made"
    done

    # make play GAME=... hands the game to play.sh with the build tree.
    make -n -C "$source_dir" play GAME=tumpa 2>/dev/null | grep -qx "tools/play.sh build tumpa" ||
      fail "make play GAME=tumpa does not run tools/play.sh build tumpa"
    make -n -C "$source_dir" play 2>/dev/null | grep -qx "tools/play.sh build tarno1" ||
      fail "make play does not run tools/play.sh build tarno1"
    ;;
  no-display)
    # The real build: play.sh reaches the real program, which has no display.
    play -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$work/home" XDG_DATA_HOME="$work/data" \
      "$play_sh" "$build_dir" tumpa
    [[ "$status" == 1 ]] || fail "no display: status $status, expected 1"
    grep -q "cannot open a window" "$work/err" || fail "no display: message '$(cat "$work/err")'"
    cmp -s "$build_dir/data/ohjeet.txt" "$work/data/casino-varkon/ohjeet.txt" ||
      fail "the built ohjeet.txt was not placed in the play directory"
    ;;
  window)
    need_tools Xvfb xdotool
    start_xvfb
    # tarno1 in its play directory: it makes its list and log there.
    env -u XDG_DATA_HOME HOME="$work/home" XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=x11 \
      SDL_AUDIODRIVER=dummy "$play_sh" "$build_dir" tarno1 >"$work/out" 2>"$work/err" &
    app_pid=$!
    window=$(window_named tarno1)
    [[ -n "$window" ]] || { cat "$work/err"; echo "FAIL: no tarno1 window appeared"; exit 1; }
    dir="$work/data/casino-varkon"
    [[ "$(readlink "/proc/$app_pid/cwd")" == "$dir" ]] ||
      fail "the game runs in '$(readlink "/proc/$app_pid/cwd")', not in $dir"
    for _ in $(seq 50); do
      [[ -e "$dir/rek.lst" && -e "$dir/tarenk1.lst" ]] && break
      sleep 0.1
    done
    [[ -e "$dir/rek.lst" && -e "$dir/tarenk1.lst" ]] ||
      fail "the game did not start up in the play directory (no rek.lst, tarenk1.lst)"
    # The game ends cleanly on a quit signal.
    kill -TERM "$app_pid"
    for _ in $(seq 50); do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    wait "$app_pid"
    status=$?
    app_pid=""
    [[ "$status" == 0 ]] || fail "SIGTERM: exit status $status"
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

finish
