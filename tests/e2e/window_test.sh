#!/usr/bin/env bash
# Whole programs in a real SDL window on a private Xvfb display, driven by
# real X key events (xdotool), checked through the probe's key log, window
# screenshots, exit statuses and the process's CPU time.
#   window_test.sh CASE PROBE
# Exit 0 pass, 1 fail, 77 skipped (the X tools are not installed).
set -uo pipefail

case_name=${1:?usage: window_test.sh CASE PROBE}
probe=${2:?usage: window_test.sh CASE PROBE}

# shellcheck source=SCRIPTDIR/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/xlib.sh"

need_tools Xvfb xdotool xset xmodmap import convert python3
make_work varkon-e2e

# A private X server with a Finnish keyboard.
start_display() {
  start_xvfb
  # The Finnish letters on their own keys, as on a Finnish keyboard (xdotool
  # would otherwise borrow a spare key for each, racing the program's lookup).
  xmodmap -e "keycode 47 = odiaeresis Odiaeresis" -e "keycode 48 = adiaeresis Adiaeresis" \
    -e "keycode 34 = aring Aring"
}

# Starts the probe in a window (extra arguments go to it) and waits for its pattern.
start_probe() {
  : >"$work/log"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="${audio_driver:-dummy}" PROBE_LOG="$work/log" \
    "$probe" "$@" >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
  window=$(window_named platform_probe)
  if [[ -z "$window" ]]; then
    cat "$work/stderr"
    echo "FAIL: no probe window appeared"
    exit 1
  fi
  wait_for_log "ready" || { echo "FAIL: the probe never became ready"; exit 1; }
}

# Waits (up to 5 s) until the log holds the given line after the line count $2.
wait_for_log() {
  local line=$1 after=${2:-0}
  for _ in $(seq 100); do
    tail -n +"$((after + 1))" "$work/log" | grep -qx -- "$line" && return 0
    sleep 0.05
  done
  return 1
}

log_lines() { wc -l <"$work/log"; }

# Types X key events and checks the log lines they produce.
#   expect_keys "description" "expected lines separated by ;" xdotool-arguments...
expect_keys() {
  local what=$1 expected=$2
  shift 2
  local before
  before=$(log_lines)
  xdotool "$@"
  local last=${expected##*;}
  if ! wait_for_log "$last" "$before" && [[ $(log_lines) == "$before" ]]; then
    # Nothing at all arrived: on a busy machine an injected key is now and
    # then lost before it reaches the window. Type it once more.
    echo "note: $what: nothing arrived, typing again"
    xdotool "$@"
    wait_for_log "$last" "$before"
  fi
  sleep 0.1
  local got
  got=$(tail -n +"$((before + 1))" "$work/log" | paste -sd ';')
  [[ "$got" == "$expected" ]] || fail "$what: expected '$expected', got '$got'"
}

set_host_numlock() {
  local want=$1 state
  state=$(xset q | grep -o 'Num Lock: *o[nf]*' | awk '{print $3}')
  [[ "$state" == "$want" ]] || xdotool key Num_Lock
  state=$(xset q | grep -o 'Num Lock: *o[nf]*' | awk '{print $3}')
  [[ "$state" == "$want" ]] || fail "could not switch the host's Num Lock $want"
}

# Waits (up to 5 s) for the probe to end; its exit status goes to $probe_status.
wait_for_probe_exit() {
  probe_status="still running"
  for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      probe_status=$?
      app_pid=""
      return
    fi
    sleep 0.05
  done
}

# The colour at window pixel x,y as RRGGBB.
pixel_at() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# The sounding stretches of a capture of the disk audio driver (32-bit float
# samples, one channel at 48 kHz, as the back-end asks for): samples louder
# than 0.05 with less than 20 ms of quiet between them are one stretch.
# Prints "COUNT FIRST_START LAST_END" in seconds, then each stretch's length.
sounding_stretches() {
  python3 - "$1" <<'PY'
import array, sys
samples = array.array("f")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
rate, gap = 48000, 960
runs = []
for i, v in enumerate(samples):
    if v > 0.05 or v < -0.05:
        if runs and i - runs[-1][1] <= gap:
            runs[-1][1] = i
        else:
            runs.append([i, i])
if not runs:
    print("0 0 0")
else:
    print(len(runs), "%.4f" % (runs[0][0] / rate), "%.4f" % ((runs[-1][1] + 1) / rate))
    for a, b in runs:
        print("%.4f" % ((b + 1 - a) / rate))
PY
}

case "$case_name" in
  keys)
    start_display
    start_probe
    set_host_numlock off
    expect_keys "letter" "key 120" key x
    expect_keys "a with diaeresis" "key 132" key adiaeresis
    expect_keys "o with diaeresis" "key 148" key odiaeresis
    expect_keys "O with diaeresis" "key 153" key shift+odiaeresis
    expect_keys "a with ring" "key 134" key aring
    expect_keys "A with ring" "key 143" key shift+aring
    expect_keys "A with diaeresis" "key 142" key shift+adiaeresis
    expect_keys "Enter" "key 13" key Return
    expect_keys "Esc and Backspace" "key 27;key 8" key Escape BackSpace
    expect_keys "Ctrl+C" "key 3" key ctrl+c
    expect_keys "arrow up" "key 0;key 72" key Up
    expect_keys "F12" "key 0;key 134" key F12
    expect_keys "keypad with Num Lock off" "key 0;key 77" key KP_Right
    expect_keys "F11 and Alt+Enter never reach the program" "key 120" key F11 F11 alt+Return alt+Return x
    # A held key repeats (the X server's auto-repeat: after 0.66 s, 25 a second).
    before=$(log_lines)
    xdotool keydown y
    sleep 1.2
    xdotool keyup y
    sleep 0.3
    repeats=$(tail -n +"$((before + 1))" "$work/log" | grep -cx "key 121")
    ((repeats >= 5)) || fail "a held key gave $repeats keys"
    expect_keys "arrow events" "key 97;arrows on;arrow Left" key a Left
    expect_keys "the program ends on q" "key 113" key q
    wait_for_probe_exit
    [[ "$probe_status" == 0 ]] || fail "q: the probe's exit status is $probe_status"
    ;;
  numlock)
    start_display
    start_probe
    set_host_numlock off
    expect_keys "Num Lock switched on" "key 110;numlock on" key n
    # The host's Num Lock is off: the keypad arrows still give the digits.
    expect_keys "keypad arrows give digits" "key 56;key 50;key 52;key 54" \
      key KP_Up KP_Down KP_Left KP_Right
    expect_keys "Alt+245 with Num Lock off" "key 245" \
      keydown Alt_L key KP_Down KP_Left KP_Begin keyup Alt_L
    set_host_numlock on
    expect_keys "keypad digits, host Num Lock on: one key each" "key 56;key 50;key 53" \
      key KP_8 KP_2 KP_5
    expect_keys "Alt+245 with Num Lock on" "key 245" keydown Alt_L key KP_2 KP_4 KP_5 keyup Alt_L
    expect_keys "a digit after the Alt code" "key 55" key 7
    ;;
  screenshot)
    start_display
    start_probe
    # The default size: the largest half-step multiple of 640x480 that fits
    # in nine tenths of the 1280x1024 screen.
    read -r shot_w shot_h < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { sub("x", " ", $2); print $2 }')
    [[ "$shot_w $shot_h" == "960 720" ]] || fail "the window opened at $shot_w x $shot_h, expected 960 x 720"
    xdotool windowmove "$window" 0 0
    sleep 0.3
    for size in "960 720" "1000 500" "700 900"; do
      read -r width height <<<"$size"
      xdotool windowsize --sync "$window" "$width" "$height" 2>/dev/null ||
        xdotool windowsize "$window" "$width" "$height"
      sleep 0.5
      import -window "$window" "$work/shot.png"
      read -r shot_w shot_h < <(identify -format '%w %h' "$work/shot.png")
      [[ "$shot_w $shot_h" == "$width $height" ]] ||
        { fail "window $width x $height: the picture is $shot_w x $shot_h"; continue; }
      # The frame fills the largest centred 4:3 rectangle.
      frame_in "$width" "$height"
      left=$frame_x
      top=$frame_y
      # Row 2 of the pattern: colour c is the background of text columns 2c+1
      # and 2c+2, i.e. frame pixels x 16c..16c+15, y 14..27.
      for entry in 1:0000AA 4:AA0000 6:AA5500 7:AAAAAA 9:5555FF 14:FFFF55 15:FFFFFF; do
        colour=${entry%%:*}
        want=${entry##*:}
        x=$((left + (16 * colour + 8) * frame_w / 640))
        y=$((top + 21 * frame_h / 350))
        got=$(pixel_at "$work/shot.png" "$x" "$y")
        [[ "$got" == "$want" ]] ||
          fail "window $width x $height: colour $colour at $x,$y is $got, expected $want"
      done
      # Below the pattern (frame row 20) the screen is black; the bars at the
      # sides of a wide window are black too.
      got=$(pixel_at "$work/shot.png" $((left + frame_w / 2)) $((top + frame_h * 280 / 350)))
      [[ "$got" == "000000" ]] || fail "window $width x $height: the empty screen is $got"
      if ((left > 2)); then
        got=$(pixel_at "$work/shot.png" $((left / 2)) $((top + 21 * frame_h / 350)))
        [[ "$got" == "000000" ]] || fail "window $width x $height: the side bar is $got"
        # Row 2 at frame x 0..15 is colour 0 (black), then colour 1 begins.
        got=$(pixel_at "$work/shot.png" $((left + 24 * frame_w / 640)) $((top + 21 * frame_h / 350)))
        [[ "$got" == "0000AA" ]] || fail "window $width x $height: the frame is not where a 4:3 picture goes ($got)"
      fi
    done
    ;;
  blink)
    start_display
    start_probe
    sleep 0.3
    # Row 4 "BLINK": yellow letters on red, shown and hidden in turn (0.229 s
    # each). The default 960x720 window shows frame rows 42..55 at y 86..115.
    seen_on=0
    seen_off=0
    for i in $(seq 8); do
      import -window "$window" -crop 60x28+0+87 "$work/blink$i.png"
      if convert "$work/blink$i.png" -format '%c' histogram:info: | grep -qi 'FFFF55'; then
        seen_on=$((seen_on + 1))
      else
        seen_off=$((seen_off + 1))
      fi
      sleep 0.11
    done
    ((seen_on > 0 && seen_off > 0)) || fail "blinking text: shown $seen_on times, hidden $seen_off times"
    ;;
  quit-signal)
    for signal in TERM INT; do
      start_display
      start_probe
      kill -"$signal" "$app_pid"
      wait_for_probe_exit
      [[ "$probe_status" == 0 ]] || fail "SIG$signal while waiting for a key: exit status $probe_status"
      # The same while the program is in a pause.
      start_probe
      xdotool key p
      sleep 0.2
      kill -"$signal" "$app_pid"
      wait_for_probe_exit
      [[ "$probe_status" == 0 ]] || fail "SIG$signal during a pause: exit status $probe_status"
      grep -qx pause "$work/log" && fail "SIG$signal: the pause was not cut short"
      kill -TERM "$xvfb_pid"
      wait "$xvfb_pid" 2>/dev/null
      xvfb_pid=""
    done
    ;;
  close-window)
    start_display
    # The close button while the program waits for a key, and in a pollKey loop.
    for phase in waitKey pollKey; do
      start_probe
      [[ "$phase" == pollKey ]] && xdotool key w && sleep 0.2
      python3 "$(dirname "$0")/close_window.py" "$window"
      wait_for_probe_exit
      [[ "$probe_status" == 0 ]] || fail "closing the window ($phase): exit status $probe_status"
    done
    ;;
  sound)
    start_display
    # The speaker through SDL's disk audio driver: a tone of 9.1 ticks (0.5 s)
    # is heard, and the program waits for it while the window stays alive.
    export SDL_DISKAUDIOFILE="$work/audio.raw"
    audio_driver=disk
    start_probe
    started=$(date +%s%N)
    expect_keys "a tone" "key 115;tone" key s
    elapsed_ms=$((($(date +%s%N) - started) / 1000000))
    ((elapsed_ms >= 450)) || fail "the tone of 0.5 s returned after $elapsed_ms ms"
    expect_keys "keys after the tone" "key 120" key x
    loud=$(od -An -v -tf4 "$work/audio.raw" |
      awk '{ for (i = 1; i <= NF; i++) if ($i > 0.05 || $i < -0.05) n++ } END { print n + 0 }')
    ((loud > 5000)) || fail "the tone left only $loud loud samples"
    ;;
  end-tune)
    start_display
    # A tune started in the background just as the program ends ("e": four
    # quarter notes at 120 a minute, 2 s, each sounding 7/8 of its 0.5 s) is
    # heard whole: the window stays open until it has played.
    export SDL_DISKAUDIOFILE="$work/audio.raw"
    audio_driver=disk
    rm -f "$work/audio.raw"
    start_probe
    xdotool key e
    wait_for_log "end" || fail "e: the probe never ended its game"
    ended=$(date +%s%N)
    sleep 1
    xdotool getwindowname "$window" >/dev/null 2>&1 ||
      fail "the window closed before the end tune had played"
    wait_for_probe_exit
    elapsed_ms=$((($(date +%s%N) - ended) / 1000000))
    [[ "$probe_status" == 0 ]] || fail "the end tune: exit status $probe_status"
    ((elapsed_ms >= 1800 && elapsed_ms <= 3000)) ||
      fail "the program ended $elapsed_ms ms after its game, expected about 2000"
    {
      read -r stretches first last
      mapfile -t lengths
    } < <(sounding_stretches "$work/audio.raw")
    echo "end tune: $stretches notes from $first s to $last s (${lengths[*]})"
    [[ "$stretches" == 4 ]] || fail "the end tune: $stretches notes heard, expected 4"
    span_ms=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%d", (b - a) * 1000 }')
    # From the first note's start to the last one's end: 3.5 notes + 7/8 of one.
    ((span_ms >= 1900 && span_ms <= 1975)) ||
      fail "the end tune sounded over $span_ms ms, expected 1937"
    for length in "${lengths[@]}"; do
      length_ms=$(awk -v l="$length" 'BEGIN { printf "%d", l * 1000 }')
      ((length_ms >= 425 && length_ms <= 450)) ||
        fail "an end tune note sounded $length_ms ms, expected 437"
    done
    # Closing the window, or a quit signal, during the tune cuts it short and
    # the program ends at once.
    for how in close TERM; do
      rm -f "$work/audio.raw"
      start_probe
      xdotool key e
      wait_for_log "end" || fail "e ($how): the probe never ended its game"
      sleep 0.5
      asked=$(date +%s%N)
      if [[ "$how" == close ]]; then
        python3 "$(dirname "$0")/close_window.py" "$window"
      else
        kill -TERM "$app_pid"
      fi
      wait_for_probe_exit
      elapsed_ms=$((($(date +%s%N) - asked) / 1000000))
      [[ "$probe_status" == 0 ]] || fail "the end tune cut short ($how): exit status $probe_status"
      ((elapsed_ms <= 500)) || fail "the program ended $elapsed_ms ms after the $how"
      read -r stretches first last < <(sounding_stretches "$work/audio.raw")
      echo "end tune cut short ($how): $stretches notes from $first s to $last s"
      span_ms=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%d", (b - a) * 1000 }')
      ((stretches >= 1 && stretches <= 2 && span_ms >= 300 && span_ms <= 1200)) ||
        fail "the end tune cut short ($how): $stretches notes over $span_ms ms, expected 1 or 2 and under 1.2 s"
    done
    ;;
  no-display)
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$probe" >"$work/stdout" 2>"$work/stderr"
    status=$?
    [[ "$status" == 1 ]] || fail "no display: exit status $status, expected 1"
    lines=$(wc -l <"$work/stderr")
    [[ "$lines" == 1 ]] || fail "no display: $lines lines of message, expected 1"
    grep -q "cannot open a window" "$work/stderr" || fail "no display: message '$(cat "$work/stderr")'"
    # A driver named on purpose (as tests do) is allowed without a display.
    start_probe_headless() {
      : >"$work/log"
      env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER="$1" SDL_AUDIODRIVER=dummy \
        PROBE_LOG="$work/log" "$probe" >"$work/stdout" 2>"$work/stderr" &
      app_pid=$!
    }
    for driver in dummy offscreen; do
      start_probe_headless "$driver"
      wait_for_log "ready" || fail "SDL_VIDEODRIVER=$driver: the probe did not start"
      kill -TERM "$app_pid"
      wait_for_probe_exit
      [[ "$probe_status" == 0 ]] || fail "SDL_VIDEODRIVER=$driver: exit status $probe_status"
    done
    # A display that cannot be reached is the same.
    DISPLAY=:9999 SDL_VIDEODRIVER=x11 "$probe" >"$work/stdout" 2>"$work/stderr"
    status=$?
    [[ "$status" == 1 ]] || fail "unreachable display: exit status $status, expected 1"
    grep -q "cannot open a window" "$work/stderr" || fail "unreachable display: message '$(cat "$work/stderr")'"
    ;;
  idle-cpu)
    start_display
    # Nothing on the graphics screen blinks: the window has nothing to do.
    # No audio device either (the silent speaker): this is the window's own
    # cost of waiting.
    audio_driver=none
    start_probe --mode graphics
    ticks_per_second=$(getconf CLK_TCK)
    cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
    # Waiting for a key, and then in a pollKey loop.
    for phase in waitKey pollKey; do
      [[ "$phase" == pollKey ]] && xdotool key w
      sleep 0.5
      before=$(cpu_ticks)
      sleep 5
      after=$(cpu_ticks)
      percent=$(((after - before) * 100 * 100 / (5 * ticks_per_second)))
      echo "$phase: $((percent / 100)).$(printf '%02d' $((percent % 100)))% of a core"
      ((percent < 200)) || fail "$phase: the idle program used $((percent / 100))% of a core"
    done
    expect_keys "the poll loop still answers" "poll 120" key x
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

finish
