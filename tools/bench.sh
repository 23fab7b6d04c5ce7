#!/usr/bin/env bash
# make bench: the platform's figures, each printed beside its goal. Run by
# hand on a quiet machine (the figures are times and processor shares, so
# this is no test and never runs in CI):
#   tools/bench.sh [BUILD_DIR]          (default: build)
# Under a private Xvfb display, with SDL's dummy audio driver standing in
# for a sound card:
#   - processor share of the tarno1 title, the tumpa title and a blocking
#     wait (tarno1's Idle wait), and of the X server meanwhile;
#   - exec to the first visible frame, and the resident memory of a window;
#   - a tarno1 replay of 10 000 and of 300 000 turns (one throw a turn, pause
#     0.0): turns per second of processor time, and the peak memory;
#   - a key to the first sample of its tone handed to the audio device, on a
#     quiet and on a loaded machine.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tarno1=$build/games/tarno1/tarno1
tumpa=$build/games/tumpa/tumpa
for program in "$tarno1" "$tumpa"; do
  [[ -x "$program" ]] || { echo "bench: $program is not built" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is missing (tools/install-deps.sh --test)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/varkon-bench.XXXXXX")
xvfb_pid=""
app_pid=""
load_pids=()
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
  ((${#load_pids[@]})) && kill "${load_pids[@]}" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache

# The helpers, against the platform libraries of the build.
helpers=$build/bench
mkdir -p "$helpers"
sdl_flags=$(pkg-config --cflags --libs sdl2)
# shellcheck disable=SC2086 # the flags are words
c++ -std=c++20 -O2 -o "$helpers/first_frame" "$root/tools/bench/first_frame.cpp" -lXdamage -lXext -lX11 || exit 1
# shellcheck disable=SC2086
c++ -std=c++20 -O2 -I"$root" -o "$helpers/key_tone" "$root/tools/bench/key_tone.cpp" \
  "$build/platform/libplatform_sdl.a" "$build/platform/libplatform.a" $sdl_flags -lX11 -ldl -pthread ||
  exit 1

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.05
done
[[ -s "$work/display" ]] || { cat "$work/xvfb.err"; echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

results=()
# result MEASURE FIGURE GOAL
result() {
  results+=("$(printf '%-44s %-22s %s' "$1" "$2" "$3")")
  printf '%-44s %-22s goal %s\n' "$1" "$2" "$3"
}

# Processor time of every thread of a process so far, in nanoseconds.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d", n }'
}

# share PID SECONDS: the processor share (% of one core) of PID and of the X
# server over SECONDS, as "PROGRAM XSERVER".
share() {
  local pid=$1 seconds=$2 a x
  a=$(cpu_ns "$pid")
  x=$(cpu_ns "$xvfb_pid")
  sleep "$seconds"
  awk -v a="$a" -v b="$(cpu_ns "$pid")" -v x="$x" -v y="$(cpu_ns "$xvfb_pid")" -v s="$seconds" \
    'BEGIN { printf "%.2f %.2f", (b - a) / s / 1e7, (y - x) / s / 1e7 }'
}

# A fresh play directory with an instructions file.
play_dir() {
  local dir=$work/$1
  mkdir -p "$dir"
  printf 'TARNO1\r\nLOPPU\r\nTUMPA\r\nLOPPU\r\n' >"$dir/ohjeet.txt"
  echo "$dir"
}

# idle NAME PROGRAM [KEYS...]: starts the program, types the keys, lets the
# window settle (title tunes end, the speaker parks) and measures 10 s.
idle() {
  local name=$1 program=$2 dir
  shift 2
  dir=$(play_dir "$name")
  (cd "$dir" && exec "$program") >"$work/$name.out" 2>&1 &
  app_pid=$!
  local window
  window=$(timeout 10 xdotool search --sync --name "^$(basename "$program")\$" | head -1)
  [[ -n "$window" ]] || { echo "bench: no window for $name" >&2; return 1; }
  sleep 1
  for keys in "$@"; do
    # shellcheck disable=SC2086 # each argument is one xdotool command line
    xdotool $keys
    sleep 0.3
  done
  sleep 6
  share "$app_pid" 10
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
}

echo "Casino Varkon bench ($(nproc) cores, $(uname -r)); goals from the performance issue"
echo

read -r title_cpu title_x < <(idle tarno1-title "$tarno1")
result "tarno1 title: processor / X server" "${title_cpu} % / ${title_x} %" "<= 0.5 % / nothing"
read -r tumpa_cpu tumpa_x < <(idle tumpa-title "$tumpa")
result "tumpa title: processor / X server" "${tumpa_cpu} % / ${tumpa_x} %" "<= 1 %"
read -r wait_cpu wait_x < <(idle tarno1-idle "$tarno1" "key Return" "type testi" "key Return")
result "blocking wait (tarno1 Idle): processor" "${wait_cpu} % / ${wait_x} %" "<= 0.1 %"

# first_frames [USER]: eleven starts of tarno1 (as USER), each timed from exec
# to the first picture in its window; prints the median and the resident
# memory of the last. The first start fills the compose cache (see below).
first_frames() {
  local dir as=()
  dir=$(play_dir "first-frame${1:+-$1}")
  if [[ -n "${1:-}" ]]; then
    chmod 755 "$work"
    chown -R "$1" "$dir"
    as=(runuser -u "$1" -- env XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
        XDG_CACHE_HOME="$dir/cache")
  fi
  local frames=() resident="" out
  for _ in $(seq 11); do
    out=$(cd "$dir" && "${as[@]}" "$helpers/first_frame" tarno1 "$tarno1")
    frames+=("$(awk '/first_frame_ms/ { print $2 }' <<<"$out")")
    resident=$(awk '/resident_kb/ { print $2 }' <<<"$out")
  done
  echo "$(printf '%s\n' "${frames[@]}" | sort -n | sed -n 6p) $resident"
}
read -r median_frame resident < <(first_frames)
result "exec to first visible frame (median of 11)" "${median_frame} ms" "<= 50 ms (yardstick 43 ms)"
# Xlib keeps no compose cache for root, and reads the compose table of a
# UTF-8 locale anew at every start; a player's account reads the cache.
if [[ $EUID -eq 0 ]] && command -v runuser >/dev/null && id nobody >/dev/null 2>&1; then
  read -r player_frame _ < <(first_frames nobody)
  result "  the same under a player's account (nobody)" "${player_frame} ms" "<= 50 ms"
fi
result "resident memory of a window" "$((resident / 1024)) MB" "<= 40 MB (yardstick 71 MB)"

# One throw a turn at pause 0.0: the name, the settings box's pause row down
# to 0.0, then Enter and "v" a turn ("v" pays a win out; after a lost throw
# it is ignored); a cheat code adds credit every 500 turns so the money lasts.
replay_turns() {
  local turns=$1 dir
  dir=$(play_dir "replay-$turns")
  awk -v n="$turns" 'BEGIN {
    print "Enter \"testi\" Enter \"a\" \"2222\" \"44444\" Enter"
    for (i = 0; i < n; i++) { if (i % 500 == 0) print "Alt+245 \"b-qqaf\""; print "Enter \"v\"" }
  }' >"$dir/script.txt"
  (cd "$dir" && /usr/bin/time -f "%U %S %M" "$tarno1" --replay script.txt 2>"$dir/time" >/dev/null)
  read -r user system peak < <(tail -1 "$dir/time")
  awk -v n="$turns" -v u="$user" -v s="$system" -v p="$peak" \
    'BEGIN { printf "%d %.1f", n / (u + s), p / 1024 }'
}
# The short replay lasts about a second, where a moment's load elsewhere on
# the machine shows: it is run five times, and the median counts.
speeds=()
for _ in 1 2 3 4 5; do
  read -r speed peak < <(replay_turns 10000)
  speeds+=("$speed")
done
speed=$(printf '%s\n' "${speeds[@]}" | sort -n | sed -n 3p)
result "replay of 10000 turns: turns per CPU second" "$speed (median of 5)" ">= 10 000"
result "replay of 10000 turns: peak memory" "$peak MB" "<= 40 MB"
read -r speed peak < <(replay_turns 300000)
result "replay of 300000 turns: turns per CPU second" "$speed" ">= 10 000"
result "replay of 300000 turns: peak memory" "$peak MB" "<= 40 MB"

key_tone() {
  "$helpers/key_tone" "$@" >"$work/key_tone.out" 2>&1
  awk '/^median/ { m = $2 } /^speaker/ { s = $2 } END { printf "%s %s", m, s }' "$work/key_tone.out"
}
read -r quiet_median quiet_speaker < <(key_tone 21 1000)
result "key -> first tone sample handed (silent)" "median ${quiet_median} ms" "<= 8 ms"
result "key -> tone at the speaker (silent)" "median ${quiet_speaker} ms" "<= 20 ms"
read -r busy_median busy_speaker < <(key_tone 21 150)
result "key -> first sample handed (tone playing)" "median ${busy_median} ms" "<= 8 ms"
result "key -> tone at the speaker (tone playing)" "median ${busy_speaker} ms" "<= 20 ms"
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  load_pids+=($!)
done
read -r load_median load_speaker < <(key_tone 21 150)
kill "${load_pids[@]}" 2>/dev/null
load_pids=()
result "key -> first sample handed, all cores busy" "median ${load_median} ms" "<= 8 ms"

echo
echo "Summary (measure, figure, goal):"
printf '  %s\n' "${results[@]}"
