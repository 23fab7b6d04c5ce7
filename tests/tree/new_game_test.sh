#!/usr/bin/env bash
# A game added the way docs/architecture.md says, in a throwaway copy of the
# tree: a new folder games/demo/ made from the template below and one word in
# VARKON_GAMES, nothing else. The copy is built and checked: the launcher
# lists and starts the game, its desktop entry, icon, manual page and
# metainfo entry are installed with its own strings, and a descriptor with a
# field left empty fails the build with a message naming the game and the
# field.
#   new_game_test.sh SOURCE_DIR
# Exit 0 pass, 1 fail.
set -uo pipefail
source_dir=$(realpath "${1:?usage: new_game_test.sh SOURCE_DIR}")
case_name=new-game
# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
make_work varkon-new-game
tree="$work/tree"
jobs=$(nproc 2>/dev/null || echo 4)

# The tree as it is (committed or not), in a repository of its own, so that
# what the recipe changed can be read from git afterwards.
mkdir -p "$tree"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 -I{} sh -c 'test -e "{}" && printf "%s\0" "{}"' |
  tar --null -T - -cf -) | tar -C "$tree" -xf - || fatal "cannot copy the tree"
git -C "$tree" init -q && git -C "$tree" add -A &&
  git -C "$tree" -c user.name=t -c user.email=t@t commit -qm base || fatal "cannot make the copy's repository"

# The recipe: a folder from the template, one word in the list.
mkdir -p "$tree/games/demo"
cat >"$tree/games/demo/CMakeLists.txt" <<'CMAKE'
# demo: a card game of one screen.
varkon_game(LINK cards)
CMAKE
cat >"$tree/games/demo/info.h" <<'HEADER'
// demo: what the game is, for its program, the launcher and the desktop.
#pragma once

#include "shell/game_descriptor.h"

namespace demo {

const shell::GameDescriptor& descriptor();

}  // namespace demo
HEADER
cat >"$tree/games/demo/flow.h" <<'HEADER'
// demo: the game from start to end.
#pragma once

#include "platform/machine.h"

namespace demo {

void run(platform::Machine& machine);

}  // namespace demo
HEADER
cat >"$tree/games/demo/flow.cpp" <<'SOURCE'
#include "games/demo/flow.h"

namespace demo {

void run(platform::Machine& machine) {
  platform::Screen& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(1);
  screen.print(12, 31, "DEMOPELI ALKAA", 14, 1);
  machine.waitKey();
}

}  // namespace demo
SOURCE
cat >"$tree/games/demo/info.cpp" <<'SOURCE'
#include "games/demo/info.h"

#include "games/demo/flow.h"

namespace demo {

const shell::GameDescriptor& descriptor() {
  static const shell::GameDescriptor game{
      .name = "demo",
      .windowTitle = "demo",
      .windowClass = "demo",
      .version = "0.1",
      .summary = "a demonstration of one screen",
      .menuTitle = "DEMO",
      .menuLine = "Kokeilupeli yhdella ruudulla",
      .keys = "  any key        end the game\n",
      .icon = platform::ProgramIcon::Card,
      .instructions = {.tag = "DEMO", .endLine = "LOPPU"},
      .desktop = {.name = "Demo Game",
                  .genericName = "Demonstration",
                  .genericNameFi = "Kokeilu",
                  .comment = "A demonstration game of one screen",
                  .commentFi = "Kokeilupeli yhdella ruudulla",
                  .categories = "Game;CardGame;",
                  .keywords = "demo;cards;"},
      .run = &run,
  };
  return game;
}

}  // namespace demo
SOURCE
sed -i 's/^set(VARKON_GAMES \(.*\))$/set(VARKON_GAMES \1 demo)/' "$tree/CMakeLists.txt"

# Only the new folder and the one list were touched.
changed=$(git -C "$tree" status --porcelain | sort)
[[ "$changed" == "$(printf ' M CMakeLists.txt\n?? games/demo/')" ]] || fail "the recipe changed more: $changed"
git -C "$tree" diff -U0 CMakeLists.txt | grep -E '^[-+][^-+]' >"$work/list.diff"
grep -qE '^\+set\(VARKON_GAMES .* demo\)$' "$work/list.diff" || fail "VARKON_GAMES was not given the word: $(cat "$work/list.diff")"
[[ $(wc -l <"$work/list.diff") == 2 ]] || fail "more than the list changed in CMakeLists.txt: $(cat "$work/list.diff")"

# Built without the tests, as make play builds.
cmake -S "$tree" -B "$tree/build" -DVARKON_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$work/prefix" >"$work/configure.log" 2>&1 ||
  fatal "configure failed: $(tail -20 "$work/configure.log")"
cmake --build "$tree/build" -j"$jobs" >"$work/build.log" 2>&1 || fatal "build failed: $(grep -m5 -E 'error|Error' "$work/build.log")"

# The launcher lists it (sixth of six, a digit of its own) and starts it.
launcher="$tree/build/launcher/casino-varkon"
: >"$work/empty.txt"
printf '"6"\n' >"$work/six.txt"
mkdir -p "$work/home"
run_launcher() {
  (cd "$work" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$launcher" "$@") \
    >"$work/out" 2>"$work/err"
}
run_launcher --replay "$work/empty.txt" --text "$work/menu.txt" || fail "the menu did not run: $(cat "$work/err")"
grep -q '\[6\]  DEMO      Kokeilupeli yhdella ruudulla' "$work/menu.txt" || fail "the menu does not list demo: $(cat "$work/menu.txt")"
grep -q '\[1\]-\[6\] tai nuolet' "$work/menu.txt" || fail "the menu's keys do not reach demo"
run_launcher --replay "$work/six.txt" --text "$work/started.txt" || fail "6 in the menu: $(cat "$work/err")"
grep -q 'DEMOPELI ALKAA' "$work/started.txt" || fail "6 in the menu did not start demo"
run_launcher demo --replay "$work/empty.txt" --text "$work/direct.txt" || fail "casino-varkon demo: $(cat "$work/err")"
grep -q 'DEMOPELI ALKAA' "$work/direct.txt" || fail "casino-varkon demo did not start it"
run_launcher --help || fail "casino-varkon --help failed"
grep -q '6 demo' "$work/out" || fail "casino-varkon --help does not give demo its digit"
"$tree/build/games/demo/demo" --help >"$work/help" || fail "demo --help failed"
grep -q '^demo 0.1 - a demonstration of one screen$' "$work/help" || fail "demo --help: $(head -1 "$work/help")"

# Installed: its desktop entry, icon, page and metainfo entry, its own strings.
cmake --install "$tree/build" >"$work/install.log" 2>&1 || fatal "install failed: $(tail "$work/install.log")"
entry="$work/prefix/share/applications/io.github.casinovarkon.demo.desktop"
[[ -f "$entry" ]] || fail "no desktop entry for demo"
for line in "Name=Demo Game" "GenericName[fi]=Kokeilu" "Comment=A demonstration game of one screen" \
            "Exec=casino-varkon demo" "Categories=Game;CardGame;" "Keywords=demo;cards;" "StartupWMClass=demo"; do
  grep -qxF "$line" "$entry" || fail "demo's desktop entry has no '$line'"
done
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f "$work/prefix/share/icons/hicolor/64x64/apps/$icon.png" ]] || fail "demo's icon $icon is not installed"
[[ -x "$work/prefix/games/demo" ]] || fail "the demo program is not installed"
page="$work/prefix/share/man/man6/demo.6"
grep -q '^demo \\- a demonstration of one screen$' "$page" || fail "demo.6 has not its summary: $(head -3 "$page")"
grep -q 'end the game' "$page" || fail "demo.6 has not its keys"
meta=$(ls "$work"/prefix/share/metainfo/*.xml)
grep -q '<binary>demo</binary>' "$meta" || fail "the metainfo does not provide demo"
grep -q '<li>Demo Game: A demonstration game of one screen</li>' "$meta" || fail "the metainfo does not describe demo"
grep -q '\.B demo' "$work/prefix/share/man/man6/casino-varkon.6" || fail "casino-varkon.6 does not name demo"

# A field left empty fails the build, naming the game and the field.
sed -i 's/      .comment = "A demonstration game of one screen",/      .comment = "",/' "$tree/games/demo/info.cpp"
if cmake --build "$tree/build" -j"$jobs" >"$work/rebuild.log" 2>&1; then
  fail "the build passed with demo's desktop comment empty"
fi
grep -q "games/demo: the descriptor's desktop.comment is missing or empty" "$work/rebuild.log" ||
  fail "the failed build does not name the game and the field: $(grep -m3 -i error "$work/rebuild.log")"

finish
