#!/usr/bin/env bash
# Packs a build folder into the Debian package with CPack, unpacks it into an
# empty folder with dpkg-deb and checks it: the files it holds, its control
# fields, the man page against the tool's usage text, the desktop entry
# against the files it names, lintian, and the packed lexorin-cli on a sample
# text against the built one.
# Usage: package_test.sh CPACK BUILD_DIR BUILT_LEXORIN_CLI SAMPLE_TEXT
set -euo pipefail
cpack=$1 build=$2 built_cli=$3 sample=$4

for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file lintian; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps.sh packaging)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/lexorin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one lexorin_*.deb, found: ${debs[*]}"
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"

# Every file, and nothing else (no headers, libraries or test programs).
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/files"
sort >"$work/expected" <<'LIST'
usr/bin/lexorin
usr/bin/lexorin-cli
usr/share/applications/io.lexorin.Lexorin.desktop
usr/share/doc/lexorin/changelog.gz
usr/share/doc/lexorin/copyright
usr/share/icons/hicolor/16x16/apps/io.lexorin.Lexorin.png
usr/share/icons/hicolor/32x32/apps/io.lexorin.Lexorin.png
usr/share/icons/hicolor/48x48/apps/io.lexorin.Lexorin.png
usr/share/man/man1/lexorin-cli.1.gz
usr/share/man/man1/lexorin.1.gz
LIST
diff -u "$work/expected" "$work/files" || fail "the package holds other files than expected"

# Each icon has the size of its folder.
for png in "$root"/usr/share/icons/hicolor/*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file -b "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png is not a ${size} PNG: $(file -b "$png")"
done

# The desktop entry starts the packed program with the packed icon.
entry=$root/usr/share/applications/io.lexorin.Lexorin.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in usr/bin"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "no icon $icon_name.png"

# Control fields: the version of the changelog; Depends from the libraries
# both programs link (dpkg-shlibdeps), plus what the window loads at run time,
# and never a development package.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lexorin ] || fail "Package: $(field Package)"
changelog_version=$(zcat "$root/usr/share/doc/lexorin/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$(field Version)" = "$changelog_version" ] \
  || fail "Version $(field Version) but the changelog's latest entry is $changelog_version (packaging/changelog)"
depends=$(field Depends)
for need in 'libc6 ' 'libqt6widgets6 ' 'qt6-translations-l10n' 'fonts-noto-cjk | fonts-japanese-gothic'; do
  grep -qF "$need" <<<"$depends" || fail "Depends lacks $need: $depends"
done
grep -qE '(^|[ ,|])[a-z0-9.+-]+-dev( |,|$)' <<<"$depends" && fail "Depends names a development package: $depends"

# The man page covers every option the usage text names.
"$root/usr/bin/lexorin-cli" --help >"$work/usage"
zcat "$root/usr/share/man/man1/lexorin-cli.1.gz" | sed 's/\\-/-/g' >"$work/manpage"
for opt in $(grep -oE '(^|[ [|])--?[a-z][a-z-]*' "$work/usage" | grep -oE -- '--?[a-z-]+' | sort -u); do
  grep -qE -- "(^|[^a-z-])$opt([^a-z-]|\$)" "$work/manpage" || fail "the man page does not mention $opt (cli/lexorin-cli.1)"
done

# The packed tool gives what the built one gives.
"$root/usr/bin/lexorin-cli" analyze "$sample" >"$work/packed.tsv" || fail "the packed lexorin-cli failed"
"$built_cli" analyze "$sample" >"$work/built.tsv"
[ -s "$work/packed.tsv" ] || fail "the packed lexorin-cli printed nothing"
cmp -s "$work/built.tsv" "$work/packed.tsv" || fail "the packed lexorin-cli prints other terms than the built one"

# No lintian errors or warnings; its notes are shown.
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings"
echo "ok: $(basename "$deb"), $(wc -l <"$work/files") files, $(wc -l <"$work/packed.tsv") terms"
