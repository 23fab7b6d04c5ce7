#!/usr/bin/env bash
# A replay that no output can ask for the screen any more stops drawing: this
# checks that nothing it writes changes by that. Every script of the replay
# corpus (tests/corpus/scripts), and a variant of each with a screenshot, a
# text and a colour map written at waits and at moments of the clock, is
# replayed twice in fresh directories:
#   drawn    with the final screen asked for (--shot, --text, --colors), so
#            that every pixel is drawn to the end;
#   skipped  with no final output, so that drawing stops after the script's
#            last output.
# Each file the skipped run left (the script's outputs, the sound log, the
# files the game wrote, its output and exit status) must be byte for byte the
# drawn run's, and the skipped run must leave the same files but the finals.
#
#   tests/drawing/compare.sh OUT_DIR OHJEET_TXT COMMAND...
#
# COMMAND runs one program, {game} standing for the game's name (as for
# tests/corpus/run.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
corpus=$here/../corpus/scripts
out=$1 ohjeet=$2
shift 2
rm -rf "$out"
mkdir -p "$out/scripts"
out=$(cd "$out" && pwd)

# The variants: outputs of all three kinds after a few of the script's lines
# (at waits: a line never ends inside an item in the corpus) and at three
# moments of the clock; and the script with no outputs at waits, only at
# moments of the clock, some of them late in the run.
with_outputs() {
  awk '
    NR == 1 { print; print "at 2.25 shot at-a.png"; print "at 6.1 colors at-b.colors"
              print "at 10.4 text at-c.txt"; next }
    { print }
    NR % 37 == 0 { n++; printf "shot wait-%d.png text wait-%d.txt colors wait-%d.colors\n", n, n, n }
  ' "$1"
}
at_moments() {
  awk '
    NR == 1 { print; print "at 20 shot at-20.png"; print "at 33.3 colors at-33.colors"; next }
    /^at / { print; next }
    { gsub(/(shot|text|colors) [^ ]+/, ""); print }
  ' "$1"
}

run() {  # run DIR SCRIPT SEED GAME [OPTIONS...]
  local dir=$1 script=$2 seed=$3 game=$4 status=0 command=()
  shift 4
  mkdir -p "$dir"
  cp "$ohjeet" "$dir/ohjeet.txt"
  for word in "${program[@]}"; do
    word=${word//\{game\}/$game}
    [[ $word == */* && $word != /* && -e $word ]] && word=$PWD/$word
    command+=("$word")
  done
  (cd "$dir" && "${command[@]}" --replay "$script" --seed "$seed" --time "2001-02-03 23:59:50" \
     --sound sound.log "$@" >stdout.txt 2>stderr.txt) || status=$?
  echo "$status" >"$dir/status"
  rm -f "$dir/ohjeet.txt"
}

program=("$@")
failures=0 compared=0
for original in "$corpus"/*.replay; do
  name=$(basename "$original" .replay)
  game=${name%%-*}
  seed=${name##*-seed}
  with_outputs "$original" >"$out/scripts/$name-outputs.replay"
  at_moments "$original" >"$out/scripts/$name-at.replay"
  for script in "$original" "$out/scripts/$name-outputs.replay" "$out/scripts/$name-at.replay"; do
    case_name=$(basename "$script" .replay)
    run "$out/$case_name/drawn" "$script" "$seed" "$game" \
      --shot final.png --text final.txt --colors final.colors
    run "$out/$case_name/skipped" "$script" "$seed" "$game"
    drawn_files=$(cd "$out/$case_name/drawn" && find . -type f ! -name 'final.*' | sort)
    skipped_files=$(cd "$out/$case_name/skipped" && find . -type f | sort)
    if [[ "$drawn_files" != "$skipped_files" ]]; then
      echo "drawing: $case_name: the runs left different files:" >&2
      diff <(echo "$drawn_files") <(echo "$skipped_files") >&2 || true
      failures=$((failures + 1))
      continue
    fi
    while read -r file; do
      compared=$((compared + 1))
      if ! cmp -s "$out/$case_name/drawn/$file" "$out/$case_name/skipped/$file"; then
        echo "drawing: $case_name: $file differs when drawing is skipped" >&2
        failures=$((failures + 1))
      fi
    done <<<"$skipped_files"
  done
done
if ((failures > 0)); then
  echo "drawing: $failures differences; the runs are in $out" >&2
  exit 1
fi
echo "drawing: $compared files of $(find "$out" -mindepth 1 -maxdepth 1 -type d ! -name scripts | wc -l) replays equal with and without drawing"
