#!/usr/bin/env bash
# Takes the README's screenshots of the corpus window on a private X server:
# the sample manual (docs/samples/manuals) against the sample reference
# (docs/samples/reference), the first row selected with its concordance, at
# scale 1 (default docs/corpus-window.png) and scale 2 (the same name with
# -scale2). The window starts from its default settings (a private
# XDG_CONFIG_HOME), at a size of its own.
#   corpus_screenshot.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/corpus-window.png}

scripts/install-deps.sh program tests
scripts/install-deps.sh --only imagemagick
scripts/configure.sh build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target lexorin

. scripts/x_session.sh
app_pid=
config=$(mktemp -d)
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  stop_x_session
  rm -rf "$config"
}
trap cleanup EXIT

# shoot SCALE FILE: one screenshot at QT_SCALE_FACTOR=SCALE.
shoot() {
  local scale=$1 file=$2
  LEXORIN_XVFB_SCREEN=$((1280 * scale))x$((1024 * scale)) start_x_session
  rm -rf "${config:?}"/*
  XDG_CONFIG_HOME=$config QT_SCALE_FACTOR=$scale build/ui/lexorin --corpus \
    --reference docs/samples/reference docs/samples/manuals &
  app_pid=$!
  local win
  win=$(wait_for_window '^Lexorin コーパス$')
  sleep 2  # the analysis
  window_geometry "$win"
  # The first row of the term list (its top left quarter, below the filters).
  xdotool mousemove --sync $((X + W * 45 / 100)) $((Y + H * 19 / 100)) click 1
  sleep 1
  save_window_and_close "$win" "$file"
}

shoot 1 "$out"
shoot 2 "${out%.png}-scale2.png"
