#!/usr/bin/env bash
# A folder of many small documents: the corpus's manual pages, one file each
# (about 1,800), analysed as a folder by lexorin-cli against the same text
# as one file, and against MeCab with a noun-compound join (noun_join.awk)
# on the same files.
#
# Usage: bench/pages.sh [REPETITIONS]
#   REPETITIONS  default 7
# Environment: LEXORIN_CORPUS (default $HOME/.cache/lexorin-corpus) holds
# pages/ (bench/corpus.sh writes it; a corpus built before it did lacks it:
# LEXORIN_CORPUS=/some/dir bench/corpus.sh /some/dir builds one there);
# LEXORIN_BUILD (default build) is the build folder to take lexorin-cli from.
#
# MeCab's command line reads only its first FILE, so the files reach it
# through cat. The programs run interleaved in a new random order each round; medians of
# elapsed and CPU time (user + system) and of the peak resident set (GNU
# time's maximum, the largest process of a pipeline). Output goes to
# /dev/null.
set -euo pipefail

REPS=${1:-7}
REPO=$(cd "$(dirname "$0")/.." && pwd)
CORPUS=${LEXORIN_CORPUS:-$HOME/.cache/lexorin-corpus}
BUILD=${LEXORIN_BUILD:-$REPO/build}
CLI=$BUILD/cli/lexorin-cli
PAGES=$CORPUS/pages

die() { echo "pages.sh: $*" >&2; exit 2; }
[ -d "$PAGES" ] || die "no $PAGES; run bench/corpus.sh (see the head of this script)"
[ -x "$CLI" ] || die "build lexorin-cli first (cmake --build $BUILD)"
"$REPO/scripts/install-deps.sh" --only mecab mecab-ipadic-utf8 time
MECAB_DIC=/var/lib/mecab/dic/ipadic-utf8

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
# The same text as one file, in the folder's order.
find "$PAGES" -maxdepth 1 -type f -name '*.txt' | LC_ALL=C sort > "$TMP/list"
xargs -d '\n' cat < "$TMP/list" > "$TMP/pages.txt"
FILES=$(wc -l < "$TMP/list")
UNITS=$(($(iconv -f UTF-8 -t UTF-16LE "$TMP/pages.txt" | wc -c) / 2))

NAMES=(folder one-file folder-keyness mecab-join)
declare -A CMDS=(
  [folder]="$CLI analyze $PAGES"
  [one-file]="$CLI analyze $TMP/pages.txt"
  [folder-keyness]="$CLI analyze --reference $TMP/pages.txt --sort keyness --format tbx $PAGES"
  [mecab-join]="xargs -d '\n' cat < $TMP/list | mecab -d $MECAB_DIC | awk -f $REPO/bench/noun_join.awk"
)
declare -A LABEL=(
  [folder]="lexorin-cli analyze FOLDER (TSV with docs)"
  [one-file]="lexorin-cli analyze ONE-FILE (the same text)"
  [folder-keyness]="lexorin-cli analyze FOLDER --reference ONE-FILE --format tbx"
  [mecab-join]="MeCab + noun-compound join (awk)"
)

for ((r = 0; r < REPS; r++)); do
  for name in $(printf '%s\n' "${NAMES[@]}" | shuf); do
    /usr/bin/time -f '%e %U %S %M' -o "$TMP/t" bash -c "${CMDS[$name]} > /dev/null"
    echo "$(cat "$TMP/t")" >> "$TMP/$name"
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "$FILES files, $UNITS code units; medians of $REPS interleaved runs"
printf '| %s | %s | %s | %s | %s |\n' "Program" "wall s" "CPU s" "M units/s (wall)" "peak RSS MB"
printf '|---|---|---|---|---|\n'
for name in "${NAMES[@]}"; do
  wall=$(awk '{ print $1 }' "$TMP/$name" | median)
  cpu=$(awk '{ print $2 + $3 }' "$TMP/$name" | median)
  rss=$(awk '{ print $4 / 1024 }' "$TMP/$name" | median)
  printf '| %s | %.3f | %.2f | %.1f | %.0f |\n' "${LABEL[$name]}" "$wall" "$cpu" \
    "$(awk -v u="$UNITS" -v w="$wall" 'BEGIN { print u / w / 1e6 }')" "$rss"
done
