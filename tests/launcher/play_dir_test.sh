#!/usr/bin/env bash
# The launcher's play directory, headless: made on first use with the
# installed instructions copied in, the player's files never touched, the
# XDG rules, games that do not exist, and `make play`.
#   play_dir_test.sh LAUNCHER SOURCE_DIR BUILD_DIR GAME...
# Exit 0 pass, 1 fail.
set -uo pipefail

launcher=$(realpath "${1:?usage: play_dir_test.sh LAUNCHER SOURCE_DIR BUILD_DIR}")
source_dir=$(realpath "${2:?usage: play_dir_test.sh LAUNCHER SOURCE_DIR BUILD_DIR}")
build_dir=$(realpath "${3:?usage: play_dir_test.sh LAUNCHER SOURCE_DIR BUILD_DIR GAME...}")
shift 3
games=("$@")  # the build's list of games
case_name=play-directory
# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
make_work varkon-launcher-dir
: >"$work/empty.txt"
mkdir -p "$work/home" "$work/start"

# Runs the launcher headless from $work/start with the given environment and
# arguments before --replay; status in $status, messages in $work/err.
launch() {
  local -a environment=()
  while [[ $# -gt 0 && "$1" == *=* ]]; do environment+=("$1"); shift; done
  (cd "$work/start" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "${environment[@]}" \
    "$launcher" "$@" --replay "$work/empty.txt" --text "$work/screen.txt") >"$work/out" 2>"$work/err"
  status=$?
}

# First use: the play directory and its parents made, the instructions placed,
# tarno1 started there (it makes its list and log where it runs).
data="$work/data/deep"
dir="$data/casino-varkon"
launch XDG_DATA_HOME="$data" tarno1
[[ "$status" == 0 ]] || fail "first start: status $status ($(cat "$work/err"))"
cmp -s "$build_dir/data/ohjeet.txt" "$dir/ohjeet.txt" || fail "first start: ohjeet.txt was not copied"
[[ -e "$dir/rek.lst" && -e "$dir/tarenk1.lst" ]] || fail "first start: tarno1 did not run in $dir"
[[ -n "$(ls -A "$work/start")" ]] && fail "first start: files were written where it was started"
grep -q "ALKURAHAT" "$work/screen.txt" || fail "first start: no tarno1 title ($(head -3 "$work/screen.txt"))"

# Later starts: the player's files stay as they are, the instructions too.
printf 'LIST\r\n' >"$dir/tarenk1.lst"
printf 'LOG\r\n' >"$dir/rek.lst"
printf 'TEN\r\n' >"$dir/tarenk2.lst"
printf 'edited\r\n' >"$dir/ohjeet.txt"
cp -p "$dir/tarenk1.lst" "$dir/rek.lst" "$dir/tarenk2.lst" "$dir/ohjeet.txt" "$work/home/"
launch XDG_DATA_HOME="$data"
[[ "$status" == 0 ]] || fail "second start: status $status"
grep -q "rahapelien kokoelma" "$work/screen.txt" || fail "second start: no menu"
for file in tarenk1.lst rek.lst tarenk2.lst ohjeet.txt; do
  cmp -s "$work/home/$file" "$dir/$file" || fail "second start: $file was changed"
done

# The data is found from the program's own place alone: a copy of the
# launcher in an installed layout takes the data installed beside it, one in
# a build tree's layout the build's, wherever the tree is.
for layout in "games share/games/casino-varkon" "launcher data"; do
  read -r program_dir data_dir <<<"$layout"
  moved="$work/moved-${program_dir}"
  mkdir -p "$moved/$program_dir" "$moved/$data_dir"
  cp "$launcher" "$moved/$program_dir/casino-varkon"
  printf 'MOVED %s\r\n' "$data_dir" >"$moved/$data_dir/ohjeet.txt"
  (cd "$work/start" && env -u XDG_DATA_HOME HOME="$work/home" XDG_DATA_HOME="$moved/play" \
    "$moved/$program_dir/casino-varkon" --replay "$work/empty.txt") >"$work/out" 2>"$work/err" ||
    fail "moved to $program_dir/: status $? ($(cat "$work/err"))"
  cmp -s "$moved/$data_dir/ohjeet.txt" "$moved/play/casino-varkon/ohjeet.txt" ||
    fail "moved to $program_dir/: the ohjeet.txt in $data_dir/ beside it was not copied"
done

# A relative XDG_DATA_HOME is ignored, as is an empty one.
for value in relative/dir ""; do
  rm -rf "$work/home/.local"
  launch XDG_DATA_HOME="$value" tumpa
  [[ "$status" == 0 ]] || fail "XDG_DATA_HOME='$value': status $status ($(cat "$work/err"))"
  [[ -f "$work/home/.local/share/casino-varkon/ohjeet.txt" ]] ||
    fail "XDG_DATA_HOME='$value': no ohjeet.txt under HOME"
done
[[ -e "$work/start/relative" ]] && fail "relative XDG_DATA_HOME: a relative directory was made"

# A game that does not exist, two games: status 2, a message in words, no
# play directory made.
listed=$(printf '%s, ' "${games[@]}")
for args in "blackjack" "tarno1 tumpa"; do
  # shellcheck disable=SC2086 # the words are the arguments
  launch XDG_DATA_HOME="$work/other" $args
  [[ "$status" == 2 ]] || fail "'$args': status $status, expected 2"
  [[ -e "$work/other" ]] && fail "'$args': a play directory was made"
  case "$args" in
    blackjack) grep -qF "no game 'blackjack'. The games are ${listed%, }." "$work/err" ||
      fail "unknown game: message '$(cat "$work/err")'" ;;
    *) grep -q "one game at a time" "$work/err" || fail "two games: message '$(cat "$work/err")'" ;;
  esac
done

# No display: the play directory is ready all the same, then one line says
# why no window opens (status 1).
(cd "$work/start" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME \
  HOME="$work/home" XDG_DATA_HOME="$work/nodisplay" "$launcher" tumpa) >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 1 ]] || fail "no display: status $status, expected 1"
grep -q "cannot open a window" "$work/err" || fail "no display: message '$(cat "$work/err")'"
[[ -f "$work/nodisplay/casino-varkon/ohjeet.txt" ]] || fail "no display: no ohjeet.txt in the play directory"

# make play goes through the launcher, building only it.
make -n -C "$source_dir" play GAME=tumpa >"$work/make-tumpa" 2>/dev/null
make -n -C "$source_dir" play >"$work/make-menu" 2>/dev/null
grep -qx "build/launcher/casino-varkon tumpa" "$work/make-tumpa" ||
  fail "make play GAME=tumpa does not run the launcher with tumpa"
grep -qx "build/launcher/casino-varkon *" "$work/make-menu" || fail "make play does not run the launcher"
grep -q -- "--target casino-varkon" "$work/make-menu" || fail "make play builds more than the launcher"
grep -q -- "-DVARKON_TESTS=OFF" "$work/make-menu" || fail "make play builds the tests"

finish
