#!/usr/bin/env bash
# make bench: the platform's figures, each printed beside its goal and beside
# the yardstick's figure of the same run. Run by hand on a quiet machine (the
# figures are times and processor shares, so this is no test and never runs
# in CI):
#   tools/bench.sh [BUILD_DIR]          (default: build)
# Under a private Xvfb display, with SDL's dummy audio driver standing in
# for a sound card:
#   - processor share of the tarno1 title, the tumpa title and a blocking
#     wait (tarno1's Idle wait), and of the X server meanwhile;
#   - exec to the first visible frame, and the resident memory of a window;
#   - the yardstick: Debian's DOSBox (tools/install-deps.sh --bench), an
#     emulator of the PC the games ran on, sitting at its own prompt in the
#     same X server, measured the same way (its idle share, first frame and
#     memory); nothing is ever run in it;
#   - replays of the dice games (one throw a turn, pause 0.0, no output):
#     turns per second of processor time and the peak memory; the processor
#     time of a replay's start;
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
for tool in Xvfb xdotool dosbox; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is missing (tools/install-deps.sh --bench)" >&2; exit 1; }
done
yardstick=$(command -v dosbox)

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
c++ -std=c++20 -O2 -o "$helpers/cpu_of" "$root/tools/bench/cpu_of.cpp" || exit 1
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
# result MEASURE FIGURE GOAL [YARDSTICK]: the yardstick's figure of this run.
result() {
  results+=("$(printf '%-46s %-24s %-30s %s' "$1" "$2" "goal $3" "${4:+yardstick $4}")")
  printf '%-46s %-24s %-30s %s\n' "$1" "$2" "goal $3" "${4:+yardstick $4}"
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

# The yardstick keeps its settings in a home of its own (made at its first
# start): DOSBox at its prompt, with SDL's dummy audio driver as the games.
yardstick_home=$work/yardstick-home
mkdir -p "$yardstick_home"

# idle NAME PROGRAM [KEYS...]: starts the program, types the keys, lets the
# window settle (title tunes end, the speaker parks) and measures 10 s.
# The yardstick's window is the one titled "DOSBox ...".
idle() {
  local name=$1 program=$2 dir title
  shift 2
  dir=$(play_dir "$name")
  title="^$(basename "$program")\$"
  [[ "$program" == "$yardstick" ]] && title="^DOSBox"
  (cd "$dir" && HOME=$yardstick_home exec "$program") >"$work/$name.out" 2>&1 &
  app_pid=$!
  local window
  window=$(timeout 10 xdotool search --sync --name "$title" | head -1)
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

# The commit the build was made from (a build of another tree may be benched).
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null)
commit=$(git -C "${source:-$root}" rev-parse --short HEAD 2>/dev/null || echo unknown)
echo "Casino Varkon bench of $build (built from $commit; $(nproc) cores, $(uname -r), load$(uptime | sed 's/.*load average//'))"
echo "Yardstick: DOSBox $(dpkg-query -W -f='${Version}' dosbox 2>/dev/null) at its own prompt, measured in this run"
echo

read -r yard_cpu yard_x < <(idle yardstick-idle "$yardstick")
yard_idle="${yard_cpu} % / ${yard_x} %"
read -r title_cpu title_x < <(idle tarno1-title "$tarno1")
result "tarno1 title: processor / X server" "${title_cpu} % / ${title_x} %" "<= 0.5 % / nothing" "$yard_idle"
read -r tumpa_cpu tumpa_x < <(idle tumpa-title "$tumpa")
result "tumpa title: processor / X server" "${tumpa_cpu} % / ${tumpa_x} %" "<= 1 %" "$yard_idle"
read -r wait_cpu wait_x < <(idle tarno1-idle "$tarno1" "key Return" "type testi" "key Return")
result "blocking wait (tarno1 Idle): processor" "${wait_cpu} % / ${wait_x} %" "<= 0.1 %" "$yard_idle"

# first_frames TITLE PROGRAM [USER]: eleven starts of the program (as USER),
# each timed from exec to the first picture in its window; prints the median
# and the resident memory of the last. The first start of a game fills the
# compose cache (see below), the yardstick's writes its settings.
first_frames() {
  local title=$1 program=$2 user=${3:-} dir as=()
  dir=$(play_dir "first-frame-$(basename "$program")${user:+-$user}")
  if [[ -n "$user" ]]; then
    chmod 755 "$work"
    chown -R "$user" "$dir"
    as=(runuser -u "$user" -- env XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
        XDG_CACHE_HOME="$dir/cache" HOME="$dir")
  else
    as=(env HOME="$yardstick_home")
  fi
  local frames=() resident="" out
  for _ in $(seq 11); do
    out=$(cd "$dir" && "${as[@]}" "$helpers/first_frame" "$title" "$program" 2>/dev/null)
    frames+=("$(awk '/first_frame_ms/ { print $2 }' <<<"$out")")
    resident=$(awk '/resident_kb/ { print $2 }' <<<"$out")
  done
  echo "$(printf '%s\n' "${frames[@]}" | sort -n | sed -n 6p) $resident"
}
# frame_goal YARDSTICK_MS: four fifths of the yardstick's first frame.
frame_goal() { awk -v y="$1" 'BEGIN { printf "<= %.1f ms (0.8 x yardstick)", 0.8 * y }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
read -r yard_frame yard_resident < <(first_frames 'DOSBox*' "$yardstick")
read -r median_frame resident < <(first_frames tarno1 "$tarno1")
result "exec to first visible frame (median of 11)" "${median_frame} ms ($(ratio "$median_frame" "$yard_frame") x)" \
  "$(frame_goal "$yard_frame")" "${yard_frame} ms"
# Xlib keeps no compose cache for root, and reads the compose table of a
# UTF-8 locale anew at every start; a player's account reads the cache.
if [[ $EUID -eq 0 ]] && command -v runuser >/dev/null && id nobody >/dev/null 2>&1; then
  read -r yard_player _ < <(first_frames 'DOSBox*' "$yardstick" nobody)
  read -r player_frame _ < <(first_frames tarno1 "$tarno1" nobody)
  result "  the same under a player's account (nobody)" "${player_frame} ms ($(ratio "$player_frame" "$yard_player") x)" \
    "$(frame_goal "$yard_player")" "${yard_player} ms"
fi
result "resident memory of a window" "$((resident / 1024)) MB" "<= 40 MB" "$((yard_resident / 1024)) MB"

# One throw a turn at pause 0.0, no output: the settings box's pause row down
# to 0.0, then Enter and "v" a turn ("v" pays a win out; after a lost throw
# it is ignored); a cheat code adds credit now and then so the money lasts.
# tarno1 first takes a name; tarno3 has a duel to start, and "k" starts a
# new series whenever the computer's money has run out.
turns_script() {  # turns_script GAME TURNS
  local start cheat every turn
  case $1 in
    tarno1) start='Enter "testi" Enter "a" "2222" "44444" Enter' cheat='Alt+245 "b-qqaf"' every=500 turn='Enter "v"' ;;
    tarno2) start='Enter "a" "2222" "44444444444444444444" Enter' cheat='Alt+245 "zev"' every=20 turn='Enter "v"' ;;
    tarno3) start='Enter Enter "a" "2222" "44444444444444444444" Enter' cheat='Alt+245 "zev"' every=20 turn='Enter "v" "k"' ;;
  esac
  awk -v n="$2" -v start="$start" -v cheat="$cheat" -v every="$every" -v turn="$turn" 'BEGIN {
    print start
    for (i = 0; i < n; i++) { if (i % every == 0) print cheat; print turn }
  }'
}
replay_turns() {  # replay_turns GAME PROGRAM TURNS: turns per CPU second, peak MB
  local game=$1 program=$2 turns=$3 dir
  dir=$(play_dir "replay-$game-$turns")
  turns_script "$game" "$turns" >"$dir/script.txt"
  (cd "$dir" && /usr/bin/time -f "%U %S %M" "$program" --replay script.txt 2>"$dir/time" >/dev/null)
  read -r user system peak < <(tail -1 "$dir/time")
  awk -v n="$turns" -v u="$user" -v s="$system" -v p="$peak" \
    'BEGIN { printf "%d %.1f", (u + s > 0 ? n / (u + s) : 0), p / 1024 }'
}
# A replay of 10 000 turns now lasts a few hundredths of a second, where the
# clock's ticks and a moment's load elsewhere show: it is run five times, and
# the median counts.
median_speed() {  # median_speed GAME PROGRAM TURNS: median turns/s, last peak
  local speeds=() speed peak
  for _ in 1 2 3 4 5; do
    read -r speed peak < <(replay_turns "$1" "$2" "$3")
    speeds+=("$speed")
  done
  echo "$(printf '%s\n' "${speeds[@]}" | sort -n | sed -n 3p) $peak"
}
replay_result() {  # replay_result GAME: the median of five replays of 100 000 turns
  local program=$build/games/$1/$1 speed peak
  [[ -x "$program" ]] || { echo "bench: $program is not built" >&2; return; }
  read -r speed peak < <(median_speed "$1" "$program" 100000)
  result "$1 replay of 100000 turns: turns per CPU s" "$speed (median of 5)" ">= 100 000"
  result "$1 replay of 100000 turns: peak memory" "$peak MB" "<= 40 MB"
}
replay_result tarno1
replay_result tarno2
replay_result tarno3
read -r speed peak < <(replay_turns tarno1 "$tarno1" 300000)
result "tarno1 replay of 300000 turns: turns per CPU s" "$speed" ">= 100 000"
result "tarno1 replay of 300000 turns: peak memory" "$peak MB" "<= 40 MB"
# A replay's start: the processor time of a replay of an empty script (the
# program starts, shows its first screen and ends), the mean of 200.
: >"$work/empty.replay"
for program in "$tarno1" "$tumpa"; do
  start_cpu=$(cd "$(play_dir "start-$(basename "$program")")" &&
              "$helpers/cpu_of" 200 "$program" --replay "$work/empty.replay" | awk '{ print $2 }')
  result "$(basename "$program") replay start: processor time" "${start_cpu} ms (mean of 200)" "<= 1 ms"
done
true_cpu=$("$helpers/cpu_of" 200 /bin/true | awk '{ print $2 }')
result "  the start of /bin/true, for comparison" "${true_cpu} ms" "-"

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
