#!/usr/bin/env bash
# Runs a GUI test on a private X server (Xvfb, Qt's xcb platform); where no X
# server can start, on Qt's offscreen platform instead.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/x_session.sh"

if command -v Xvfb >/dev/null 2>&1; then
  if start_x_session; then
    "$@"
    rc=$?
    stop_x_session
    exit $rc
  fi
  stop_x_session
  echo "run_with_display: Xvfb did not start; using the offscreen platform" >&2
fi
QT_QPA_PLATFORM=offscreen exec "$@"
