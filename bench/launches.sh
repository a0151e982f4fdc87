#!/usr/bin/env bash
# Starts the desktop program again and again on a private X server with a
# window manager (openbox), at 1366x768 and at 1920x1080, and checks where
# each launch puts its window: whole on the screen and centred. Also times
# each launch from the process start to its mapped window, as the X server
# tells it (build/bench/lexorin-launch-time; LEXORIN_LAUNCH_TIME names
# another).
#   bench/launches.sh [LEXORIN] [LAUNCHES]   (defaults: build/ui/lexorin, 50)
# Prints one line per screen (the start times' median and spread) and exits
# 1 when any launch missed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lexorin=${1:-$here/../build/ui/lexorin}
launches=${2:-50}
launch_time=${LEXORIN_LAUNCH_TIME:-$here/../build/bench/lexorin-launch-time}
[ -x "$launch_time" ] || { echo "launches.sh: $launch_time is missing (cmake --build build --target lexorin-launch-time)" >&2; exit 2; }
for tool in Xvfb xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "launches.sh: $tool is missing (scripts/install-deps.sh tests)" >&2; exit 2; }
done
. "$here/../scripts/x_session.sh"

wm_pid= app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  stop_x_session
}
trap cleanup EXIT

missed_any=0
for screen in 1366x768 1920x1080; do
  export LEXORIN_XVFB_SCREEN=$screen
  start_x_session || exit 2
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
  sw=${screen%x*} sh=${screen#*x}
  placed=0 times=()
  for i in $(seq 1 "$launches"); do
    out=$("$launch_time" 'Lexorin (Build' "$lexorin") || { echo "launch $i: no window" >&2; missed_any=1; continue; }
    times+=("${out%%$'\n'*}")
    app_pid=${out#*$'\n'}
    win=$(wait_for_main_window) || { echo "launch $i: no window" >&2; kill "$app_pid"; app_pid=; continue; }
    sleep 1.5  # past the program's first second, when it may place itself once more
    window_geometry "$win"
    if [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + W)) -le "$sw" ] && [ $((Y + H)) -le "$sh" ] &&
       [ $(( (X + W / 2) - sw / 2 )) -ge -40 ] && [ $(( (X + W / 2) - sw / 2 )) -le 40 ]; then
      placed=$((placed + 1))
    else
      echo "launch $i at $screen: ${W}x${H} at ($X,$Y)" >&2
      missed_any=1
    fi
    # Not this shell's child: ended, then given up to 2 s to be gone (or a
    # zombie nobody has reaped yet).
    kill "$app_pid"
    for _ in $(seq 1 40); do
      state=$(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null)
      { [ -z "$state" ] || [ "$state" = Z ]; } && break
      sleep 0.05
    done
    app_pid=
  done
  spread=$(printf '%s\n' "${times[@]}" | sort -n |
    awk '{a[NR]=$1} END{printf "median %d ms (quartiles %d and %d, %d to %d ms)", a[int((NR+1)/2)], a[int((NR+3)/4)], a[int((3*NR+1)/4)], a[1], a[NR]}')
  echo "$screen: $placed/$launches launches whole on the screen and centred; start to mapped window: $spread; load average $(cut -d' ' -f1-3 /proc/loadavg)"
  kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; wm_pid=
  stop_x_session
done
exit $missed_any
