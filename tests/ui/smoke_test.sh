#!/usr/bin/env bash
# End-to-end: starts the built program on a private X server, pastes a text
# into its text pane, analyses it, exports the list through the save dialog
# and checks the file written.
# Usage: smoke_test.sh LEXORIN LAYOUT_PROBE SAMPLE_TEXT
set -euo pipefail
lexorin=$1 probe=$2 sample=$3
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool xclip iconv; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

. "$here/../../scripts/x_session.sh"
start_x_session
work=$(mktemp -d)
app_pid=
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/lexorin.log" ] && sed "s/^/lexorin: /" "$work/lexorin.log" >&2
  exit 1
}

# Where the text pane (1004) and the export button (1022) stand.
declare -A cx cy
while read -r id x y; do cx[$id]=$x; cy[$id]=$y; done < <("$probe" 1004 1022)

"$lexorin" >"$work/lexorin.log" 2>&1 &
app_pid=$!
win=$(wait_for_main_window) || fail "the main window did not show"
window_geometry "$win"

# Paste.
xclip -selection clipboard -in "$sample"
xdotool mousemove --sync $((X + cx[1004])) $((Y + cy[1004])) click 1
xdotool key --clearmodifiers ctrl+v
sleep 0.5
# Analyse: Alt+A, the button's mnemonic.
xdotool key --clearmodifiers alt+a
sleep 1

# Export: the button, then the save dialog.
xdotool mousemove --sync $((X + cx[1022])) $((Y + cy[1022])) click 1
save=
for _ in $(seq 1 300); do
  for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    [ "$w" != "$win" ] && save=$w
  done
  [ -n "$save" ] && break
  sleep 0.1
done
[ -n "$save" ] || fail "the save dialog did not show"
out="$work/terms"   # no suffix typed: the dialog adds .csv
xdotool windowfocus --sync "$save"
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "$out"
xdotool key --clearmodifiers Return

for _ in $(seq 1 300); do
  [ -s "$out.csv" ] && break
  sleep 0.1
done
[ -s "$out.csv" ] || fail "no export file $out.csv"
sleep 0.3

# UTF-16LE with its mark, LF line ends, two TAB-separated columns.
[ "$(head -c 2 "$out.csv" | od -An -tx1 | tr -d ' ')" = "fffe" ] || fail "no byte-order mark"
tail -c +3 "$out.csv" | iconv -f UTF-16LE -t UTF-8 >"$work/terms.txt" || fail "not UTF-16LE"
grep -q $'\r' "$work/terms.txt" && fail "CR in the export"
lines=$(wc -l <"$work/terms.txt")
[ "$lines" -ge 5 ] || fail "only $lines lines exported"
awk -F'\t' 'NF != 2 { bad = 1 } END { exit bad }' "$work/terms.txt" || fail "a line without two columns"
grep -q $'^形態素解析\t' "$work/terms.txt" || fail "形態素解析 is not in the export"
grep -q $'^専門用語\t' "$work/terms.txt" || fail "専門用語 is not in the export"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "ok: $lines terms exported"
