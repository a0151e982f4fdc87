#!/usr/bin/env bash
# Builds the benchmark corpus from real Japanese text that Debian ships: the
# Japanese manual pages (manpages-ja, manpages-ja-dev) rendered to plain text,
# and the Japanese Debian Reference. Nothing is written inside the repository.
#
# Usage: bench/corpus.sh [OUTPUT_DIR]
#   OUTPUT_DIR defaults to $LEXORIN_CORPUS, else $HOME/.cache/lexorin-corpus.
#
# Writes, each in UTF-8 (*.utf8.txt) and UTF-16LE with the mark FF FE
# (*.utf16.txt), with the same text in both:
#   full    the whole corpus
#   100k    about 100 KB of UTF-16 bytes   \
#   1m      about 1 MB                      > whole lines from the start of the
#   10m     about 10 MB                    /  corpus, repeated if it is shorter
# and MANIFEST, which lists the sizes and says which slices repeat the corpus;
# and pages/, the manual pages of the corpus one file each (NAME.SECTION.txt,
# UTF-8), for analysing a folder of documents against the same text as one.
set -euo pipefail

OUT=${1:-${LEXORIN_CORPUS:-$HOME/.cache/lexorin-corpus}}
REPO=$(cd "$(dirname "$0")/.." && pwd)
OUT=$(realpath -m "$OUT")
case "$OUT/" in
  "$REPO"/*) echo "corpus.sh: $OUT is inside the repository; choose a folder outside it" >&2; exit 2 ;;
esac
mkdir -p "$OUT"

# ---- packages -------------------------------------------------------------
PACKAGES=(manpages-ja manpages-ja-dev debian-reference-ja man-db groff-base bsdextrautils locales)
"$REPO/scripts/install-deps.sh" --only "${PACKAGES[@]}"

export LC_ALL=C.UTF-8
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# ---- manual pages ---------------------------------------------------------
# Every Japanese page that is a file of its own (links and ".so" aliases
# repeat another page), rendered at 80 columns with groff's Japanese line
# breaking, overstrikes removed and the indentation dropped so the text is
# as dense as prose.
render_page() {
  local f=$1
  if zcat -f "$f" | head -c 200 | grep -q '^\.so '; then return 0; fi
  zcat -f "$f" | preconv -e UTF-8 | tbl 2>/dev/null | groff -mja -mandoc -Tutf8 -rLL=80n 2>/dev/null |
    col -bx | sed -e 's/^ *//'
}
export -f render_page
mkdir -p "$TMP/man"
echo "Rendering the Japanese manual pages (takes a few minutes)..."
export TMP
find /usr/share/man/ja -type f -name '*.gz' | LC_ALL=C sort | nl -nrz -w5 > "$TMP/pages.list"
xargs -L1 -P"$(nproc)" bash -c 'render_page "$1" > "$TMP/man/$0.txt"' < "$TMP/pages.list"
npages=$(find "$TMP/man" -type f -size +0 | wc -l)
find "$TMP/man" -type f | LC_ALL=C sort | xargs cat > "$TMP/man.txt"

# ---- Debian Reference -----------------------------------------------------
REF=/usr/share/debian-reference/debian-reference.ja.txt.gz
if [ -f "$REF" ]; then
  zcat "$REF" | sed -e 's/^ *//' > "$TMP/ref.txt"
else
  # Older packages ship HTML only: strip the tags.
  cat /usr/share/debian-reference/*.ja.html | sed -e 's/<[^>]*>//g' -e 's/&lt;/</g' -e 's/&gt;/>/g' \
    -e 's/&quot;/"/g' -e 's/&amp;/\&/g' -e 's/^ *//' > "$TMP/ref.txt"
fi

# ---- full corpus ----------------------------------------------------------
# Invalid byte sequences (a handful of pages carry stray bytes) are dropped so
# that every tool reads the same text.
cat "$TMP/man.txt" "$TMP/ref.txt" | iconv -c -f UTF-8 -t UTF-8 | cat -s > "$OUT/full.utf8.txt"

# ---- manual pages one file each --------------------------------------------
# The rendered pages of the full corpus, cleaned the same way, each named
# after its source (ls.1.gz -> ls.1.txt); aliases, which render to nothing,
# are left out.
mkdir -p "$OUT/pages"
find "$OUT/pages" -maxdepth 1 -type f -name '*.txt' -delete  # pages of an earlier build
while read -r n f; do
  [ -s "$TMP/man/$n.txt" ] || continue
  iconv -c -f UTF-8 -t UTF-8 "$TMP/man/$n.txt" | cat -s > "$OUT/pages/$(basename "$f" .gz).txt"
done < "$TMP/pages.list"

to_utf16() {  # UTF-8 file -> UTF-16LE file with the mark
  { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$1"; } > "$2"
}
to_utf16 "$OUT/full.utf8.txt" "$OUT/full.utf16.txt"

# ---- slices ---------------------------------------------------------------
# Whole lines from the start of the corpus until the UTF-16 form reaches the
# target size; the corpus is read again from its start if it runs out.
# Prints 1 when the corpus had to be repeated.
slice() {
  perl -CSD -e '
    my ($target, $file) = @ARGV; my $bytes = 2; my $passes = 0;
    while ($bytes < $target) {
      open(my $in, "<:encoding(UTF-8)", $file) or die "$file: $!";
      $passes++;
      while (my $line = <$in>) {
        print $line;
        $bytes += 2 * (length($line) + ($line =~ tr/\x{10000}-\x{10FFFF}//));
        last if $bytes >= $target;
      }
      close $in;
    }
    print STDERR ($passes > 1 ? 1 : 0), "\n";' "$1" "$OUT/full.utf8.txt" 2>"$TMP/repeated" > "$OUT/$2.utf8.txt"
  to_utf16 "$OUT/$2.utf8.txt" "$OUT/$2.utf16.txt"
}

{
  echo "Lexorin benchmark corpus, built $(date -u '+%Y-%m-%d %H:%M UTC') by bench/corpus.sh"
  echo "Sources: $npages Japanese manual pages (manpages-ja $(dpkg-query -W -f='${Version}' manpages-ja)," \
       "manpages-ja-dev $(dpkg-query -W -f='${Version}' manpages-ja-dev))," \
       "Debian Reference (debian-reference-ja $(dpkg-query -W -f='${Version}' debian-reference-ja))"
  printf '%-6s %14s %14s %14s  %s\n' name utf8-bytes utf16-bytes code-units note
} > "$OUT/MANIFEST"

report() {
  local b8 b16 note=$2
  b8=$(stat -c %s "$OUT/$1.utf8.txt")
  b16=$(stat -c %s "$OUT/$1.utf16.txt")
  printf '%-6s %14d %14d %14d  %s\n' "$1" "$b8" "$b16" $(((b16 - 2) / 2)) "$note" >> "$OUT/MANIFEST"
}
report full ""
for slice_size in 100k:102400 1m:1048576 10m:10485760; do
  name=${slice_size%%:*}
  slice "${slice_size#*:}" "$name"
  if [ "$(cat "$TMP/repeated")" = 1 ]; then report "$name" "corpus repeated to reach the size"; else report "$name" ""; fi
done

cat "$OUT/MANIFEST"
echo "Corpus written to $OUT ($(find "$OUT/pages" -type f | wc -l) pages one file each in pages/)"
