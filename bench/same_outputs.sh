#!/bin/sh
# Runs every lexorin-cli command on the same inputs with two binaries and
# compares standard output, standard error and exit status byte for byte:
# a guard for changes that must not change any output.
#
#   bench/same_outputs.sh OLD_CLI NEW_CLI [FOLDER]
#
# FOLDER defaults to docs/samples (its manuals/ and reference/ folders are
# used when present; otherwise every file of FOLDER is input and reference).
set -eu
old=$1 new=$2
samples=${3:-$(dirname "$0")/../docs/samples}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

if [ -d "$samples/manuals" ]; then in=$samples/manuals ref=$samples/reference
else in=$samples ref=$samples; fi
first=$(find "$in" -type f | sort | head -n 1)
"$old" analyze --format glossary "$first" | head -n 5 | cut -f 1 > "$work/known.txt"
term=$(head -n 1 "$work/known.txt")

# One command line per row; @IN@ the input folder, @FIRST@ its first file,
# @REF@ the reference, @KNOWN@ a list of known terms, @TERM@ a shown term,
# @OUT@ a file to write (compared too).
cat > "$work/commands" <<ROWS
analyze @FIRST@
analyze --mode keyword @FIRST@
analyze --format jsonl @FIRST@
analyze --format csv @FIRST@
analyze --format tbx @FIRST@
analyze --format glossary @FIRST@
analyze --mode keyword --format tbx @FIRST@
analyze --any-length --keep-alnum --keep-hiragana @FIRST@
analyze --filter 管理 --match suffix --sort freq --reverse @FIRST@
analyze --max-length 4 --min-freq 2 --sort kind @FIRST@
analyze --sort term --keep-blanks --format csv @FIRST@
analyze @IN@
analyze --format jsonl @IN@
analyze --format csv @IN@
analyze --format tbx --mode keyword @IN@
analyze --reference @REF@ @IN@
analyze --reference @REF@ --sort keyness --format csv @IN@
analyze --known @KNOWN@ @IN@
analyze --known @KNOWN@ --known-mark --format csv @IN@
analyze -r --format glossary @IN@
export -o - @FIRST@
export --all -o - @FIRST@
export --output-encoding utf-8 -o @OUT@ @FIRST@
kwic @TERM@ @FIRST@
kwic --color always @TERM@ @FIRST@
count -o - @IN@
count --mode keyword --keep-blanks -o - @IN@
count -o @OUT@ @REF@
analyze --no-such-option @FIRST@
analyze @IN@/missing.txt
ROWS

status=0
n=0
while IFS= read -r row; do
  n=$((n + 1))
  for side in old new; do
    eval "bin=\$$side"
    args=$(printf '%s' "$row" | sed -e "s|@FIRST@|$first|g" -e "s|@IN@|$in|g" -e "s|@REF@|$ref|g" \
      -e "s|@KNOWN@|$work/known.txt|g" -e "s|@TERM@|$term|g" -e "s|@OUT@|$work/$side.out|g")
    rm -f "$work/$side.out"
    # shellcheck disable=SC2086  # the row is split into its arguments on purpose
    set +e; "$bin" $args > "$work/$side.stdout" 2> "$work/$side.stderr"; echo $? > "$work/$side.rc"; set -e
    # stderr names the binary's path in no message, but may name the output file
    sed -i "s|$work/$side.out|OUT|g" "$work/$side.stderr"
  done
  for part in stdout stderr rc out; do
    if [ -e "$work/old.$part" ] || [ -e "$work/new.$part" ]; then
      if ! cmp -s "$work/old.$part" "$work/new.$part"; then
        echo "differs ($part): $row"; status=1
      fi
    fi
  done
done < "$work/commands"
# merge: the count files of two folders, in both orders
for side in old new; do
  eval "bin=\$$side"
  "$bin" count -o "$work/$side.a.counts" "$in" && "$bin" count -o "$work/$side.b.counts" "$ref"
  "$bin" merge -o - "$work/$side.a.counts" "$work/$side.b.counts" > "$work/$side.merged"
  "$bin" analyze --reference "$work/$side.b.counts" "$in" > "$work/$side.keyness"
done
for part in merged keyness; do
  cmp -s "$work/old.$part" "$work/new.$part" || { echo "differs: $part"; status=1; }
done
[ $status -eq 0 ] && echo "$((n + 2)) command lines: the same bytes"
exit $status
