#!/usr/bin/env bash
# The corpus window against the tool on the corpus's manual pages as a
# folder (1,787 files): `corpus_window_bench PAGES` (folder given until the
# term list is painted, including the program's start for the peak memory)
# against `lexorin-cli analyze PAGES`; interleaved in a new random order each
# round, medians of elapsed time (the window's own timing, and the whole
# process's) and of GNU time's peak resident set.
#
# Usage: bench/corpus_window.sh [REPETITIONS]   (default 5)
# Environment: LEXORIN_CORPUS (default $HOME/.cache/lexorin-corpus) holds
# pages/ (bench/corpus.sh); LEXORIN_BUILD (default build).
set -euo pipefail

REPS=${1:-5}
REPO=$(cd "$(dirname "$0")/.." && pwd)
CORPUS=${LEXORIN_CORPUS:-$HOME/.cache/lexorin-corpus}
BUILD=${LEXORIN_BUILD:-$REPO/build}
CLI=$BUILD/cli/lexorin-cli
WINDOW=$BUILD/bench/corpus_window_bench
PAGES=$CORPUS/pages

die() { echo "corpus_window.sh: $*" >&2; exit 2; }
[ -d "$PAGES" ] || die "no $PAGES; run bench/corpus.sh"
[ -x "$CLI" ] && [ -x "$WINDOW" ] || die "build lexorin-cli and corpus_window_bench first (cmake --build $BUILD)"
"$REPO/scripts/install-deps.sh" --only time

. "$REPO/scripts/x_session.sh"
TMP=$(mktemp -d)
trap 'stop_x_session; rm -rf "$TMP"' EXIT
start_x_session || die "Xvfb did not start"

for ((r = 0; r < REPS; r++)); do
  for name in $(printf '%s\n' window tool | shuf); do
    if [ "$name" = window ]; then
      /usr/bin/time -f '%e %M' -o "$TMP/t" "$WINDOW" "$PAGES" > "$TMP/out"
      echo "$(cut -d' ' -f1 "$TMP/out") $(cat "$TMP/t")" >> "$TMP/window"
    else
      /usr/bin/time -f '%e %M' -o "$TMP/t" "$CLI" analyze "$PAGES" > /dev/null
      echo "$(cut -d' ' -f1 "$TMP/t") $(cat "$TMP/t")" >> "$TMP/tool"
    fi
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf '%-34s %10s %12s %12s\n' program "shown s" "process s" "peak RSS MB"
for name in window tool; do
  shown=$(cut -d' ' -f1 "$TMP/$name" | median)
  wall=$(cut -d' ' -f2 "$TMP/$name" | median)
  rss=$(cut -d' ' -f3 "$TMP/$name" | median)
  label=$([ "$name" = window ] && echo "corpus window (list painted)" || echo "lexorin-cli analyze FOLDER")
  printf '%-34s %10s %12s %12.1f\n' "$label" "$shown" "$wall" "$(echo "$rss / 1024" | bc -l)"
done
