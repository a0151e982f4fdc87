#!/usr/bin/env bash
# Times the whole lexorin-cli analyze process against MeCab tokenising the
# same text, and against the one-pass floor (lexorin-class-floor: read the
# UTF-16 file, classify every code unit), in one run on one corpus file.
#
# Usage: bench/compare.sh [SLICE] [REPETITIONS]
#   SLICE        full, 10m, 1m or 100k (default full), from the corpus folder
#                $LEXORIN_CORPUS, else $HOME/.cache/lexorin-corpus (bench/corpus.sh)
#   REPETITIONS  default 7
# Environment: LEXORIN_BUILD (default build) is the build folder to take
# lexorin-cli and lexorin-class-floor from; LEXORIN_BASELINE, if set, is
# another lexorin-cli (an earlier build) run beside it in both modes.
#
# The programs run interleaved, one after the other in every repetition, so
# a burst of load elsewhere on the machine hits all of them alike; medians are
# quoted, of the elapsed time and of the CPU time (user + system, which a
# busy machine disturbs less). Every output goes to /dev/null. Peak memory is
# GNU time's maximum resident set size of the last repetition.
set -euo pipefail

SLICE=${1:-full}
REPS=${2:-7}
REPO=$(cd "$(dirname "$0")/.." && pwd)
CORPUS=${LEXORIN_CORPUS:-$HOME/.cache/lexorin-corpus}
BUILD=${LEXORIN_BUILD:-$REPO/build}
CLI=$BUILD/cli/lexorin-cli
FLOOR=$BUILD/bench/lexorin-class-floor
UTF8=$CORPUS/$SLICE.utf8.txt
UTF16=$CORPUS/$SLICE.utf16.txt

die() { echo "compare.sh: $*" >&2; exit 2; }
[ -f "$UTF8" ] && [ -f "$UTF16" ] || die "no corpus slice '$SLICE' in $CORPUS; run bench/corpus.sh first"
[ -x "$CLI" ] && [ -x "$FLOOR" ] || die "build lexorin-cli and lexorin-class-floor first (cmake --build $BUILD)"
BASELINE=${LEXORIN_BASELINE:-}
[ -z "$BASELINE" ] || [ -x "$BASELINE" ] || die "LEXORIN_BASELINE is not a program: $BASELINE"

PACKAGES=(mecab mecab-ipadic-utf8 time)
"$REPO/scripts/install-deps.sh" --only "${PACKAGES[@]}"
MECAB_DIC=/var/lib/mecab/dic/ipadic-utf8
[ -d "$MECAB_DIC" ] || die "MeCab's IPA dictionary (UTF-8) is missing: $MECAB_DIC"

UNITS=$((($(stat -c %s "$UTF16") - 2) / 2))
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# name | command; each reads the slice and writes to /dev/null.
NAMES=(floor lexorin-keyword lexorin-keyphrase lexorin-keyword-utf8 mecab)
declare -A CMDS=(
  [floor]="$FLOOR $UTF16"
  [lexorin-keyword]="$CLI analyze --mode keyword $UTF16"
  [lexorin-keyphrase]="$CLI analyze --mode keyphrase $UTF16"
  [lexorin-keyword-utf8]="$CLI analyze --mode keyword $UTF8"
  [mecab]="mecab -d $MECAB_DIC -Owakati $UTF8"
)
declare -A LABEL=(
  [floor]="floor: read UTF-16, classify"
  [lexorin-keyword]="lexorin-cli keyword (UTF-16)"
  [lexorin-keyphrase]="lexorin-cli keyphrase (UTF-16)"
  [lexorin-keyword-utf8]="lexorin-cli keyword (UTF-8)"
  [mecab]="MeCab -Owakati (UTF-8)"
)
if [ -n "$BASELINE" ]; then
  NAMES+=(baseline-keyword baseline-keyphrase)
  CMDS[baseline-keyword]="$BASELINE analyze --mode keyword $UTF16"
  CMDS[baseline-keyphrase]="$BASELINE analyze --mode keyphrase $UTF16"
  LABEL[baseline-keyword]="baseline keyword (UTF-16)"
  LABEL[baseline-keyphrase]="baseline keyphrase (UTF-16)"
fi

# Sanity: every program succeeds once before anything is timed.
for n in "${NAMES[@]}"; do
  ${CMDS[$n]} > /dev/null || die "$n failed: ${CMDS[$n]}"
done
nterms=$($CLI analyze --mode keyword "$UTF16" | wc -l)
nphrases=$($CLI analyze --mode keyphrase "$UTF16" | wc -l)

echo "Corpus $UTF16: $UNITS code units; $REPS repetitions, interleaved"
# Each round runs the programs in a new random order: a program that always
# followed MeCab would always find memory MeCab had not used, which a virtual
# machine may have taken back and hands out again slowly.
for ((r = 1; r <= REPS; r++)); do
  for n in $(printf '%s\n' "${NAMES[@]}" | shuf); do
    t0=$EPOCHREALTIME
    /usr/bin/time -f '%M %U %S' -o "$TMP/$n.usage" ${CMDS[$n]} > /dev/null
    t1=$EPOCHREALTIME
    echo "${t0/./} ${t1/./}" | awk '{ printf "%.6f\n", ($2 - $1) / 1e6 }' >> "$TMP/$n.times"
    awk '{ print $2 + $3 }' "$TMP/$n.usage" >> "$TMP/$n.cpu"
    awk '{ print $1 }' "$TMP/$n.usage" > "$TMP/$n.rss"
  done
  printf '.'
done
echo

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A MED CPU
for n in "${NAMES[@]}"; do
  MED[$n]=$(median "$TMP/$n.times")
  CPU[$n]=$(median "$TMP/$n.cpu")
done

printf '\n%-31s %8s %8s %10s %9s %7s %8s %8s %8s %8s\n' program "wall s" "CPU s" "M units/s" "peak KB" "B/unit" \
  "xMeCab" "xMeCab" "/floor" "/floor"
printf '%-31s %8s %8s %10s %9s %7s %8s %8s %8s %8s\n' "" median median wall RSS RSS wall CPU wall CPU
for n in "${NAMES[@]}"; do
  rss=$(cat "$TMP/$n.rss")
  awk -v label="${LABEL[$n]}" -v t="${MED[$n]}" -v c="${CPU[$n]}" -v units="$UNITS" -v rss="$rss" \
      -v tm="${MED[mecab]}" -v cm="${CPU[mecab]}" -v tf="${MED[floor]}" -v cf="${CPU[floor]}" 'BEGIN {
    if (c <= 0) c = 0.005; if (cf <= 0) cf = 0.005  # GNU time counts CPU in hundredths
    printf "%-31s %8.3f %8.2f %10.1f %9d %7.1f %7.1fx %7.1fx %7.2fx %7.2fx\n",
           label, t, c, units / t / 1e6, rss, rss * 1024 / units, tm / t, cm / c, t / tf, c / cf }'
done
echo
echo "wall: elapsed time around the process; CPU: user + system time (GNU time, 10 ms steps)."
echo "xMeCab: how many times faster than MeCab (higher is better)."
echo "/floor: how many times slower than the one-pass floor (lower is better)."
echo "Terms found: $nterms (keyword mode), $nphrases (keyphrase mode)."
