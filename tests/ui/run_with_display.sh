#!/usr/bin/env bash
# Runs a GUI test on a private X server (Xvfb, Qt's xcb platform); where no X
# server can start, on Qt's offscreen platform instead.
set -uo pipefail

if command -v Xvfb >/dev/null 2>&1; then
  fifo_dir=$(mktemp -d)
  display_file="$fifo_dir/display"
  # -displayfd picks a free display and reports it once the server is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >"$fifo_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$display_file" ]; then
    display=":$(head -n1 "$display_file")"
    DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
    rc=$?
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    rm -rf "$fifo_dir"
    exit $rc
  fi
  kill "$xvfb_pid" 2>/dev/null
  echo "run_with_display: Xvfb did not start; using the offscreen platform" >&2
  rm -rf "$fifo_dir"
fi
QT_QPA_PLATFORM=offscreen exec "$@"
