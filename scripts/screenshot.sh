#!/usr/bin/env bash
# Takes the README's screenshots of Lexorin on a private X server: pastes a
# sample text into the text pane, analyses it, selects the first row and
# saves the window as a PNG, at scale 1 (default docs/screenshot.png) and at
# scale 2 (the same name with -scale2, docs/screenshot-scale2.png).
#   screenshot.sh [OUT.png [SAMPLE.txt]]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
sample=${2:-docs/screenshot-sample.txt}

scripts/install-deps.sh program tests
scripts/install-deps.sh --only imagemagick
scripts/configure.sh build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target lexorin

. scripts/x_session.sh
app_pid=
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  stop_x_session
}
trap cleanup EXIT

# shoot SCALE FILE: one screenshot at QT_SCALE_FACTOR=SCALE.
shoot() {
  local scale=$1 file=$2
  # A screen large enough for the window at that scale.
  LEXORIN_XVFB_SCREEN=$((1280 * scale))x$((1024 * scale)) start_x_session
  QT_SCALE_FACTOR=$scale build/ui/lexorin &
  app_pid=$!
  local win
  win=$(wait_for_main_window)
  window_geometry "$win"
  # Paste the sample into the text pane (it spans the window's bottom edge).
  xclip -selection clipboard -in "$sample"
  xdotool mousemove --sync $((X + W / 10)) $((Y + H - H / 12)) click 1
  xdotool key --clearmodifiers ctrl+v
  sleep 0.5
  xdotool key --clearmodifiers alt+a       # 解析(&A)
  sleep 1
  # Into the list, then to its first row.
  xdotool mousemove --sync $((X + W / 10)) $((Y + H / 3)) click 1
  xdotool key --clearmodifiers Prior Prior Prior
  sleep 0.5
  save_window_and_close "$win" "$file"
}

shoot 1 "$out"
shoot 2 "${out%.png}-scale2.png"
