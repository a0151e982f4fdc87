# Sourced by scripts that drive the desktop program: starts a private Xvfb
# display and exports DISPLAY; stop_x_session ends it. The screen is
# 1280x1024 pixels unless LEXORIN_XVFB_SCREEN gives another size (WxH).
start_x_session() {
  X_SESSION_DIR=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${LEXORIN_XVFB_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$X_SESSION_DIR/display" >"$X_SESSION_DIR/xvfb.log" 2>&1 &
  X_SESSION_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$X_SESSION_DIR/display" ] && break
    kill -0 "$X_SESSION_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$X_SESSION_DIR/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$X_SESSION_DIR/xvfb.log" >&2
    stop_x_session  # one still starting would outlive the caller
    return 1
  fi
  export DISPLAY=":$(head -n1 "$X_SESSION_DIR/display")"
  export QT_QPA_PLATFORM=xcb
}

# Safe to call twice, and under set -e (an EXIT trap's cleanup calls it).
stop_x_session() {
  if [ -n "${X_SESSION_PID:-}" ]; then
    kill "$X_SESSION_PID" 2>/dev/null || true
    wait "$X_SESSION_PID" 2>/dev/null || true
  fi
  if [ -n "${X_SESSION_DIR:-}" ]; then rm -rf "$X_SESSION_DIR"; fi
  X_SESSION_PID= X_SESSION_DIR=
  return 0
}

# The id of the first visible window whose name matches the regular
# expression $1, once it is shown. A loaded machine can take a while to
# start the program, so this waits up to a minute.
wait_for_window() {
  local id
  for _ in $(seq 1 600); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# The window id of the main dialog once it is shown.
wait_for_main_window() { wait_for_window '^Lexorin \(Build'; }

# Sets X and Y (left, top), W and H of a window.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  X=$X Y=$Y W=$WIDTH H=$HEIGHT
}

# Saves window $1 as the PNG $2, then ends the program started in the
# background (its pid in app_pid) and the display.
save_window_and_close() {
  mkdir -p "$(dirname "$2")"
  import -window "$1" "$2"
  echo "Saved $2"
  if [ -n "${app_pid:-}" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  app_pid=
  stop_x_session
}
