#!/usr/bin/env bash
# Converts the corpus to every encoding lexorin reads, with iconv, and checks
# that each form is told right and decodes to the same code units as the
# original; prints how fast each form is read.
#
# Usage: bench/encodings.sh [SLICE] [REPETITIONS]
#   SLICE        full, 10m, 1m or 100k (default full), from $LEXORIN_CORPUS,
#                else $HOME/.cache/lexorin-corpus (bench/corpus.sh)
#   REPETITIONS  reads timed per form, median quoted (default 9)
# Environment: LEXORIN_BUILD (default build) is the build folder to take
# bench/lexorin-decode from.
#
# Lines a legacy encoding cannot hold are left out of that encoding's form
# (and of what it is compared with): iconv converts each form, and a line is
# kept when converting it there and back gives it unchanged.
set -euo pipefail

SLICE=${1:-full}
REPS=${2:-9}
REPO=$(cd "$(dirname "$0")/.." && pwd)
CORPUS=${LEXORIN_CORPUS:-$HOME/.cache/lexorin-corpus}
BUILD=${LEXORIN_BUILD:-$REPO/build}
DECODE=$BUILD/bench/lexorin-decode
ORIGINAL=$CORPUS/$SLICE.utf8.txt

die() { echo "encodings.sh: $*" >&2; exit 2; }
[ -f "$ORIGINAL" ] || die "no corpus slice '$SLICE' in $CORPUS; run bench/corpus.sh first"
[ -x "$DECODE" ] || die "build lexorin-decode first (cmake --build $BUILD --target lexorin-decode)"

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# The lines of the original that CHARSET holds unchanged.
representable() {
  iconv -c -f UTF-8 -t "$1" "$ORIGINAL" 2>/dev/null | iconv -f "$1" -t UTF-8 > "$TMP/back"
  awk 'NR == FNR { back[FNR] = $0; next } back[FNR] == $0' "$TMP/back" "$ORIGINAL"
}

# name | iconv charset of the text (empty: UTF-8 as it is) | bytes put in front | encoding lexorin must report
FORMS=(
  "utf-8||none|UTF-8 sure"
  "utf-8-mark||EFBBBF|UTF-8 sure"
  "utf-16le-mark|UTF-16LE|FFFE|UTF-16LE sure"
  "utf-16le|UTF-16LE|none|UTF-16LE guessed"
  "utf-16be-mark|UTF-16BE|FEFF|UTF-16BE sure"
  "utf-16be|UTF-16BE|none|UTF-16BE guessed"
  "shift_jis|CP932|none|Shift_JIS guessed"
  "euc-jp|EUC-JP-MS|none|EUC-JP guessed"
  "iso-2022-jp|ISO-2022-JP|none|ISO-2022-JP guessed"
)

failed=0
printf '%-15s %12s %10s %9s  %s\n' form bytes "kept lines" "MB/s" result
for row in "${FORMS[@]}"; do
  IFS='|' read -r name charset mark expected <<< "$row"
  text=$TMP/$name.utf8
  case "$charset" in
    ""|UTF-16*) cp "$ORIGINAL" "$text" ;;
    *) representable "$charset" > "$text" ;;
  esac
  form=$TMP/$name.txt
  { [ "$mark" = none ] || printf "$(sed 's/../\\x&/g' <<< "$mark")"
    if [ -z "$charset" ]; then cat "$text"; else iconv -f UTF-8 -t "$charset" "$text"; fi
  } > "$form"
  iconv -f UTF-8 -t UTF-16LE "$text" > "$TMP/expected"
  kept=$(( $(wc -l < "$text") * 100 / $(wc -l < "$ORIGINAL") ))
  if ! "$DECODE" --repeat "$REPS" "$form" > "$TMP/got" 2> "$TMP/said"; then
    result="refused: $(cat "$TMP/said")"; failed=1
  elif [ "$(cut -d' ' -f1,2 "$TMP/said")" != "$expected" ]; then
    result="told $(cut -d' ' -f1,2 "$TMP/said"), expected $expected"; failed=1
  elif ! cmp -s "$TMP/got" "$TMP/expected"; then
    result="code units differ: $(cmp "$TMP/got" "$TMP/expected" | head -1)"; failed=1
  else
    result="ok ($expected)"
  fi
  printf '%-15s %12d %9d%% %9s  %s\n' "$name" "$(stat -c %s "$form")" "$kept" "$(cut -d' ' -f3 "$TMP/said")" "$result"
done
exit $failed
