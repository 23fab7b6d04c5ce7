#!/usr/bin/env bash
# Replays every script of the corpus in a fresh directory of its own and keeps
# all it left: the final text, colours, screenshot and sound log, the outputs
# the script asked for, the files the game wrote and the exit status. Prints
# a manifest (a checksum of every file) that two runs can be compared by.
#
#   tests/corpus/run.sh OUT_DIR OHJEET_TXT COMMAND...
#
# COMMAND runs one program; {game} in it stands for the game's name, for
# instance build/games/{game}/{game}, or node prog/{game}.js. The script and
# the options follow it. A script's name says its game and its seed:
# <game>-<what>-seed<N>.replay.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1 ohjeet=$2
shift 2
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
for script in "$here"/scripts/*.replay; do
  name=$(basename "$script" .replay)
  game=${name%%-*}
  seed=${name##*-seed}
  dir=$out/$name
  mkdir -p "$dir"
  cp "$ohjeet" "$dir/ohjeet.txt"
  command=()
  for word in "$@"; do
    word=${word//\{game\}/$game}
    # A path relative to where the corpus is run from stays valid in the run's directory.
    [[ $word == */* && $word != /* && -e $word ]] && word=$PWD/$word
    command+=("$word")
  done
  status=0
  (cd "$dir" && "${command[@]}" --replay "$script" --seed "$seed" --time "2001-02-03 23:59:50" \
     --text final.txt --colors final.colors --sound sound.log --shot final.png \
     >stdout.txt 2>stderr.txt) || status=$?
  echo "$status" >"$dir/status"
done
(cd "$out" && find . -type f ! -name stderr.txt ! -name ohjeet.txt -print0 | sort -z | xargs -0 sha256sum) >"$out/MANIFEST"
cat "$out/MANIFEST"
