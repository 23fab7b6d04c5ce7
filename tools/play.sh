#!/usr/bin/env bash
# Starts one game in a window, in the player's play directory
# ${XDG_DATA_HOME:-$HOME/.local/share}/casino-varkon/ (created on first use).
#   tools/play.sh BUILD_DIR GAME
set -euo pipefail

build_dir=${1:?usage: play.sh BUILD_DIR GAME}
game=${2:?usage: play.sh BUILD_DIR GAME}
build_dir=$(cd "$build_dir" && pwd)
games=(tarno1 tarno2 tarno3 tumpa kivo)

program=""
if [[ " ${games[*]} " == *" $game "* ]]; then
  for candidate in "$build_dir/games/$game/$game" "$build_dir/$game" "$build_dir/bin/$game"; do
    if [[ -x "$candidate" && -f "$candidate" ]]; then program=$candidate; break; fi
  done
fi
if [[ -z "$program" ]]; then
  built=()
  for g in "${games[@]}"; do
    for candidate in "$build_dir/games/$g/$g" "$build_dir/$g" "$build_dir/bin/$g"; do
      if [[ -x "$candidate" && -f "$candidate" ]]; then built+=("$g"); break; fi
    done
  done
  echo "play: no game '$game' has been built. Games: ${games[*]}; built: ${built[*]:-none}" >&2
  exit 1
fi

# A relative or empty XDG_DATA_HOME is ignored.
data_home=${XDG_DATA_HOME:-}
if [[ "$data_home" != /* ]]; then
  data_home="${HOME:?HOME is not set}/.local/share"
fi
play_dir="$data_home/casino-varkon"
mkdir -p "$play_dir"

# The instructions file is copied once; the player's lists and log are never touched.
if [[ ! -e "$play_dir/ohjeet.txt" && -f "$build_dir/data/ohjeet.txt" ]]; then
  cp "$build_dir/data/ohjeet.txt" "$play_dir/ohjeet.txt"
fi

cd "$play_dir"
exec "$program"
