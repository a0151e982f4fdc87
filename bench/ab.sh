#!/usr/bin/env bash
# Times two lexorin-cli binaries side by side: `analyze` of the corpus in
# UTF-8 and UTF-16 and of a short text, interleaved in a new random order
# every round, medians of elapsed and CPU time (user + system).
#
# Usage: bench/ab.sh OLD NEW [SLICE] [REPETITIONS]
#   OLD, NEW     lexorin-cli binaries (e.g. /work/baseline/lexorin-cli build/cli/lexorin-cli)
#   SLICE        full, 10m, 1m or 100k (default full), from $LEXORIN_CORPUS,
#                else $HOME/.cache/lexorin-corpus (bench/corpus.sh)
#   REPETITIONS  default 21
# MODE=keyphrase in the environment times key-phrase mode (default keyword).
set -euo pipefail

[ $# -ge 2 ] || { sed -n '2,11p' "$0" >&2; exit 2; }
OLD=$1 NEW=$2 SLICE=${3:-full} REPS=${4:-21} MODE=${MODE:-keyword}
REPO=$(cd "$(dirname "$0")/.." && pwd)
CORPUS=${LEXORIN_CORPUS:-$HOME/.cache/lexorin-corpus}
die() { echo "ab.sh: $*" >&2; exit 2; }
[ -x "$OLD" ] && [ -x "$NEW" ] || die "OLD and NEW must be programs"
[ -f "$CORPUS/$SLICE.utf8.txt" ] || die "no corpus slice '$SLICE' in $CORPUS; run bench/corpus.sh first"
"$REPO/scripts/install-deps.sh" --only time

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
printf 'テキスト解析ツールでテキストを解析する。\n' > "$TMP/short.txt"
INPUTS=("$CORPUS/$SLICE.utf8.txt" "$CORPUS/$SLICE.utf16.txt" "$TMP/short.txt")
NAMES=(utf8 utf16 short)

for ((r = 1; r <= REPS; r++)); do
  for job in $(printf '%s\n' {0..2}-old {0..2}-new | shuf); do
    i=${job%-*} side=${job#*-}
    bin=$OLD; [ "$side" = new ] && bin=$NEW
    t0=$EPOCHREALTIME
    /usr/bin/time -f '%U %S' -o "$TMP/usage" "$bin" analyze --mode "$MODE" "${INPUTS[$i]}" > /dev/null
    t1=$EPOCHREALTIME
    echo "${t0/./} ${t1/./}" | awk '{ printf "%.3f\n", ($2 - $1) / 1000 }' >> "$TMP/${NAMES[$i]}-$side.wall"
    awk '{ printf "%.0f\n", ($1 + $2) * 1000 }' "$TMP/usage" >> "$TMP/${NAMES[$i]}-$side.cpu"
  done
  printf '.' >&2
done
echo >&2

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%-8s %12s %12s %8s %12s %12s %8s\n' input "old wall ms" "new wall ms" new/old "old CPU ms" "new CPU ms" new/old
for name in "${NAMES[@]}"; do
  wo=$(median "$TMP/$name-old.wall") wn=$(median "$TMP/$name-new.wall")
  co=$(median "$TMP/$name-old.cpu") cn=$(median "$TMP/$name-new.cpu")
  awk -v n="$name" -v wo="$wo" -v wn="$wn" -v co="$co" -v cn="$cn" 'BEGIN {
    printf "%-8s %12.1f %12.1f %8.3f %12.0f %12.0f %8s\n", n, wo, wn, wn / wo, co, cn, (co > 0 ? sprintf("%.3f", cn / co) : "-") }'
done
echo "$REPS rounds; CPU time in GNU time's 10 ms steps."
