#!/usr/bin/env bash
# make install into a scratch prefix, checked as a Debian game: the file
# list, stripped programs, valid desktop entries and AppStream metainfo,
# decodable icons of every size, the man page rendered without warnings, an
# installed game that finds its data, and the uninstall that leaves nothing.
#   install_test.sh BUILD_DIR SOURCE_DIR GAME...
# Exit 0 pass, 1 fail, 77 skipped (a checker is not installed).
set -uo pipefail

build_dir=$(realpath "${1:?usage: install_test.sh BUILD_DIR SOURCE_DIR}")
source_dir=$(realpath "${2:?usage: install_test.sh BUILD_DIR SOURCE_DIR GAME...}")
shift 2
games=("$@")  # the build's list of games
case_name=install
# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
need_tools desktop-file-validate appstreamcli man identify convert readelf
make_work varkon-install
prefix="$work/prefix"

cmake --install "$build_dir" --strip --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install failed"; exit 1; }

# The file list: every built program and what belongs to it, nothing else.
built=("${games[@]}")
expected=(games/casino-varkon share/games/casino-varkon/ohjeet.txt share/man/man6/casino-varkon.6
          lib/casino-varkon/casino-varkon-window.so
          share/doc/casino-varkon/README.md share/doc/casino-varkon/LICENSE
          share/doc/casino-varkon/behaviour.md
          share/metainfo/io.github.casinovarkon.CasinoVarkon.metainfo.xml
          share/applications/io.github.casinovarkon.CasinoVarkon.desktop)
for game in "${built[@]}"; do
  expected+=("games/$game" "share/applications/io.github.casinovarkon.$game.desktop"
             "share/man/man6/$game.6")
done
for size in 16 32 48 64 128 256; do
  for icon in casino-varkon casino-varkon-dice casino-varkon-cards; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$icon.png")
  done
done
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/actual"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff "$work/expected" "$work/actual" >"$work/diff" || fail "installed files differ: $(cat "$work/diff")"

# Nothing installed holds the paths of the tree it was built from (but the
# sanitizers' programs name their sources in their reports).
if [[ "${VARKON_SANITIZED:-OFF}" == OFF ]]; then
  grep -rlF -e "$build_dir" -e "$source_dir" "$prefix" >"$work/paths" &&
    fail "installed files hold the build's paths: $(cat "$work/paths")"
fi

for program in games/casino-varkon "${built[@]/#/games/}" lib/casino-varkon/casino-varkon-window.so; do
  readelf -S "$prefix/$program" | grep -q '\.symtab' && fail "$program is not stripped"
done
# The programs load no window library until a window opens; the installed
# module is found then (without a display it says so, from inside SDL).
for program in casino-varkon "${built[@]}"; do
  readelf -d "$prefix/games/$program" | grep -q 'NEEDED.*lib\(SDL\|X11\)' &&
    fail "$program links a window library"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$prefix/games/${built[0]:-casino-varkon}" \
  >/dev/null 2>"$work/window.err" && fail "a window opened without a display"
grep -q "no display" "$work/window.err" || fail "the installed window module was not loaded: $(cat "$work/window.err")"
desktop-file-validate "$prefix"/share/applications/*.desktop >"$work/dfv" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/dfv")"
[[ -s "$work/dfv" ]] && fail "desktop-file-validate has remarks: $(cat "$work/dfv")"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >"$work/as" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/as")"
for game in "${built[@]}"; do
  entry="$prefix/share/applications/io.github.casinovarkon.$game.desktop"
  grep -qx "Exec=casino-varkon $game" "$entry" || fail "$game.desktop does not start the game through the launcher"
  grep -qx "StartupWMClass=$game" "$entry" || fail "$game.desktop has no StartupWMClass=$game"
  grep -qx "Categories=Game;[A-Za-z;]*" "$entry" || fail "$game.desktop: categories $(grep Categories "$entry")"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f "$prefix/share/icons/hicolor/64x64/apps/$icon.png" ]] || fail "$game.desktop: no icon $icon"
done

# The icons decode at their sizes, with the picture on a transparent ground:
# the corner shows through, a fair part of the square is covered.
for size in 16 32 48 64 128 256; do
  for icon in casino-varkon casino-varkon-dice casino-varkon-cards; do
    file="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [[ "$(identify -format '%m %w %h %[channels]' "$file" 2>/dev/null)" == "PNG $size $size srgba" ]] ||
      fail "$icon at $size px does not decode as a ${size}x${size} RGBA PNG"
    read -r corner covered < <(convert "$file" -format '%[fx:p{0,0}.a] %[fx:mean.a>0.2&&mean.a<0.9]' info:)
    [[ "$corner" == 0 && "$covered" == 1 ]] ||
      fail "$icon at $size px: corner coverage $corner, fairly covered: $covered"
  done
done
# A die is no card: the two pictures differ.
cmp -s "$prefix/share/icons/hicolor/64x64/apps/casino-varkon-dice.png" \
  "$prefix/share/icons/hicolor/64x64/apps/casino-varkon-cards.png" && fail "the dice and card icons are the same"

# The man page renders without a warning and names every game and option.
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man6/casino-varkon.6" \
  >"$work/man.txt" 2>"$work/man.err" || fail "man -l failed"
[[ -s "$work/man.err" ]] && fail "man -l warns: $(cat "$work/man.err")"
for word in "${built[@]}" --fullscreen --window --volume --replay XDG_DATA_HOME; do
  grep -q -- "$word" "$work/man.txt" || fail "the man page does not mention $word"
done

# Each game has a page of its own: its name and summary as its --help says
# them, its keys, and the way to the collection's page.
for game in "${built[@]}"; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man6/$game.6" \
    >"$work/$game.man" 2>"$work/$game.err" || fail "man -l $game.6 failed"
  [[ -s "$work/$game.err" ]] && fail "man -l $game.6 warns: $(cat "$work/$game.err")"
  summary=$("$prefix/games/$game" --help | head -1 | sed 's/^[^ ]* [^ ]* - //')
  grep -qF "$game - $summary" "$work/$game.man" || fail "$game.6 does not name it with its summary '$summary'"
  grep -q "^KEYS" "$work/$game.man" || fail "$game.6 has no keys"
  grep -q "casino-varkon(6)" "$work/$game.man" || fail "$game.6 does not lead to casino-varkon(6)"
done

# The installed launcher finds its installed data from wherever it runs.
: >"$work/empty.txt"
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME="$work/home" "$prefix/games/casino-varkon" tarno1 \
  --replay "$work/empty.txt") >/dev/null 2>"$work/run.err" || fail "installed casino-varkon tarno1: $(cat "$work/run.err")"
cmp -s "$prefix/share/games/casino-varkon/ohjeet.txt" "$work/home/.local/share/casino-varkon/ohjeet.txt" ||
  fail "the installed launcher did not copy the installed ohjeet.txt"

# make install takes the prefix given to that command or /usr/local, never
# one CMake's cache kept from before, and installs under DESTDIR.
make -n -C "$source_dir" install >"$work/make-default" 2>/dev/null
make -n -C "$source_dir" install PREFIX=/opt/varkon DESTDIR="$work/dest" >"$work/make-given" 2>/dev/null
grep -q -- "-DCMAKE_INSTALL_PREFIX=/usr/local -DVARKON_PROGRAM_DIR=games" "$work/make-default" ||
  fail "make install does not configure the default prefix: $(grep -- '-S ' "$work/make-default")"
grep -q -- "-DCMAKE_INSTALL_PREFIX=/opt/varkon " "$work/make-given" ||
  fail "make install PREFIX=/opt/varkon does not configure that prefix"
grep -qxF "DESTDIR=\"$work/dest\" cmake --install build --strip" "$work/make-given" ||
  fail "make install DESTDIR=... does not install under it: $(grep -- '--install' "$work/make-given")"

# Uninstall: nothing is left under the prefix.
"$source_dir/tools/uninstall.sh" "$build_dir/install_manifest.txt" >"$work/uninstall.log" 2>&1 ||
  fail "uninstall failed: $(cat "$work/uninstall.log")"
left=$(cd "$prefix" 2>/dev/null && find . -mindepth 1 | head -5)
[[ -z "$left" ]] || fail "uninstall left: $left"

finish
