#!/usr/bin/env bash
# Starts the desktop program again and again on a private X server with a
# window manager (openbox), at 1366x768 and at 1920x1080, and checks where
# each launch puts its window: whole on the screen and centred. Also times each launch from the process start to its mapped
# window.
#   bench/launches.sh [LEXORIN] [LAUNCHES]   (defaults: build/ui/lexorin, 50)
# Prints one line per screen and exits 1 when any launch missed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lexorin=${1:-$here/../build/ui/lexorin}
launches=${2:-50}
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
    t0=$(date +%s%N)
    "$lexorin" >/dev/null 2>&1 &
    app_pid=$!
    win=$(wait_for_main_window) || { echo "launch $i: no window" >&2; kill "$app_pid"; app_pid=; continue; }
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000000 )))
    sleep 1.5  # past the program's first second, when it may place itself once more
    window_geometry "$win"
    if [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + W)) -le "$sw" ] && [ $((Y + H)) -le "$sh" ] &&
       [ $(( (X + W / 2) - sw / 2 )) -ge -40 ] && [ $(( (X + W / 2) - sw / 2 )) -le 40 ]; then
      placed=$((placed + 1))
    else
      echo "launch $i at $screen: ${W}x${H} at ($X,$Y)" >&2
      missed_any=1
    fi
    kill "$app_pid"; wait "$app_pid" 2>/dev/null; app_pid=
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}')
  echo "$screen: $placed/$launches launches whole on the screen and centred; start to mapped window: median $median ms"
  kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; wm_pid=
  stop_x_session
done
exit $missed_any
