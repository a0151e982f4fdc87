#!/usr/bin/env bash
# Takes a screenshot of Lexorin on a private X server: pastes a sample text
# into the text pane, analyses it, selects the first row and saves the
# window as a PNG (default docs/screenshot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
sample=${2:-docs/screenshot-sample.txt}

scripts/install-deps.sh program tests
scripts/install-deps.sh --only imagemagick
scripts/configure.sh build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target lexorin

. scripts/x_session.sh
start_x_session
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  stop_x_session
}
trap cleanup EXIT

build/ui/lexorin &
app_pid=$!
win=$(wait_for_main_window)
window_geometry "$win"

# Paste the sample into the text pane (it spans the window's bottom edge).
xclip -selection clipboard -in "$sample"
xdotool mousemove --sync $((X + 60)) $((Y + H - 40)) click 1
xdotool key --clearmodifiers ctrl+v
sleep 0.5
xdotool key --clearmodifiers alt+a       # 解析(&A)
sleep 1
# Into the list, then to its first row.
xdotool mousemove --sync $((X + 60)) $((Y + H / 3)) click 1
xdotool key --clearmodifiers Prior Prior Prior
sleep 0.5
mkdir -p "$(dirname "$out")"
import -window "$win" "$out"
echo "Saved $out"
