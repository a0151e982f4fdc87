#!/usr/bin/env bash
# Packs a build folder into its Debian packages with CPack, unpacks each into
# an empty folder with dpkg-deb and checks it: the files it holds, its
# control fields (Depends: exactly the packages of the libraries its programs
# link, plus what it names for run time), the man page against the tool's
# usage text, the desktop entry (desktop-file-validate, and the files it
# names), lintian, and the packed lexorin-cli on a sample text against the
# built one. With STRICT (a build with Debian's flags, LEXORIN_DEBIAN_FLAGS),
# lintian's pedantic and informational tags fail it too.
# Usage: package_test.sh CPACK BUILD_DIR BUILT_LEXORIN_CLI SAMPLE_TEXT STRICT
set -euo pipefail
cpack=$1 build=$2 built_cli=$3 sample=$4 strict=$5

for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file lintian desktop-file-validate readelf; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps.sh packaging)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
(cd "$work" && ls -- *.deb) >"$work/debs"
version=$(dpkg-parsechangelog -l "$(dirname "$0")/../../packaging/changelog" -S Version)
arch=$(dpkg --print-architecture)
# python3-lexorin where the build has the Python module.
python_deb=
ls "$build"/python/lexorin/_lexorin*.so >/dev/null 2>&1 && python_deb=python3-lexorin_${version}_$arch.deb
diff -u <(printf '%s\n' "lexorin-cli_${version}_$arch.deb" "lexorin_${version}_$arch.deb" $python_deb | sort) "$work/debs" \
  || fail "cpack made other packages than lexorin-cli, lexorin and $python_deb"

# unpack PACKAGE: unpacks it into $work/PACKAGE and lists its files in $work/PACKAGE.files.
unpack() {
  deb=$work/$1_${version}_$arch.deb root=$work/$1
  dpkg-deb -x "$deb" "$root"
  (cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$root.files"
}
field() { dpkg-deb -f "$deb" "$1"; }

# check_depends EXTRA...: Depends names exactly the packages that hold the
# libraries the package's programs link, plus EXTRA, and no development package.
check_depends() {
  local depends lib path
  depends=$(field Depends)
  for bin in $(find "$root" -type f \( -path "$root/usr/bin/*" -o -name '*.so' \)); do
    for lib in $(readelf -d "$bin" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
      # awk reads to the end: leaving early would end ldconfig by SIGPIPE,
      # which pipefail takes as a failure.
      path=$(ldconfig -p | awk -v lib="$lib" '$1 == lib && /x86-64/ && !found { print $NF; found = 1 }')
      [ -n "$path" ] || fail "$(basename "$bin") links $lib, which is not installed"
      dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")"
    done
  done | cut -d: -f1 | sort -u >"$work/linked"
  printf '%s\n' "$@" | sed '/^$/d' >>"$work/linked"
  # Boost.Regex's shlibs name the virtual package of its ICU build
  # (libboost-regex1.74.0-icu72), which the package holding the library provides.
  sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends" | sed 's/^\(libboost-regex[0-9.]*\)-icu[0-9]*$/\1/' | sort -u >"$work/depends"
  diff -u <(sort -u "$work/linked") "$work/depends" \
    || fail "$(field Package): Depends ($depends) is not what its programs link plus: $*"
  grep -qE '(^|[ ,|])[a-z0-9.+-]+-dev( |,|$)' <<<"$depends" && fail "Depends names a development package: $depends"
  [ "$(field Version)" = "$version" ] || fail "$(field Package): Version $(field Version), changelog $version"
  zcat "$root/usr/share/doc/$(field Package)/changelog.gz" | cmp -s - "$(dirname "$0")/../../packaging/changelog" \
    || fail "$(field Package): its changelog is not packaging/changelog"
  return 0
}

# lexorin-cli: the tool and its man page, and nothing of the desktop.
unpack lexorin-cli
cli_root=$root
diff -u - "$root.files" <<'LIST' || fail "lexorin-cli holds other files than expected"
usr/bin/lexorin-cli
usr/share/doc/lexorin-cli/changelog.gz
usr/share/doc/lexorin-cli/copyright
usr/share/man/man1/lexorin-cli.1.gz
LIST
check_depends
[ "$(field Package)" = lexorin-cli ] || fail "Package: $(field Package)"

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

# lexorin: the desktop program with its entry, icons and man page; Qt's
# translations and a Japanese font, which it loads without linking them.
unpack lexorin
diff -u - "$root.files" <<'LIST' || fail "lexorin holds other files than expected"
usr/bin/lexorin
usr/share/applications/io.lexorin.Lexorin.Corpus.desktop
usr/share/applications/io.lexorin.Lexorin.desktop
usr/share/doc/lexorin/changelog.gz
usr/share/doc/lexorin/copyright
usr/share/icons/hicolor/16x16/apps/io.lexorin.Lexorin.png
usr/share/icons/hicolor/32x32/apps/io.lexorin.Lexorin.png
usr/share/icons/hicolor/48x48/apps/io.lexorin.Lexorin.png
usr/share/man/man1/lexorin.1.gz
LIST
check_depends qt6-translations-l10n 'fonts-noto-cjk | fonts-japanese-gothic'
[ "$(field Package)" = lexorin ] || fail "Package: $(field Package)"

# Each icon has the size of its folder.
for png in "$root"/usr/share/icons/hicolor/*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file -b "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png is not a ${size} PNG: $(file -b "$png")"
done

# Each desktop entry (the main window, the corpus window) is valid, without
# hints, and starts the packed program with the packed icon.
for entry in "$root"/usr/share/applications/io.lexorin.Lexorin.desktop \
             "$root"/usr/share/applications/io.lexorin.Lexorin.Corpus.desktop; do
  desktop-file-validate "$entry" >"$work/validate" 2>&1 || true
  [ ! -s "$work/validate" ] || { cat "$work/validate" >&2; fail "desktop-file-validate: ${entry#"$root"}"; }
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon_name=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in usr/bin"
  [ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "no icon $icon_name.png"
done

# python3-lexorin: the module, which the system's python3 imports from the
# unpacked folder and which analyses as the built tool does.
if [ -n "$python_deb" ]; then
  unpack python3-lexorin
  dir=usr/lib/python3/dist-packages/lexorin
  so=$(cd "$root" && ls $dir/_lexorin*.so)
  diff -u - "$root.files" <<LIST || fail "python3-lexorin holds other files than expected"
$dir/__init__.py
$dir/__init__.pyi
$so
$dir/py.typed
usr/share/doc/python3-lexorin/changelog.gz
usr/share/doc/python3-lexorin/copyright
usr/share/lintian/overrides/python3-lexorin
LIST
  python_depends=$(field Depends | grep -oE 'python3 \([^)]*\)' | sed 's/ *(.*//' | sort -u)
  [ "$python_depends" = python3 ] || fail "python3-lexorin does not depend on python3: $(field Depends)"
  check_depends python3
  PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 -c '
import sys, lexorin
text, _ = lexorin.read_text(sys.argv[1])
for t in lexorin.analyze(text):
    print(t.term, t.kind_name, t.length, t.freq, sep="\t")' "$sample" >"$work/python.tsv" || fail "the packed module failed"
  cmp -s "$work/built.tsv" "$work/python.tsv" || fail "the packed module gives other terms than the built tool"
fi

# lintian: no errors or warnings; with Debian's build flags no pedantic or
# informational tags either. Its notes are shown.
fail_on=error,warning
[ "$strict" = 1 ] && fail_on=error,warning,info,pedantic
lintian_status=0
lintian --pedantic --display-info --fail-on "$fail_on" "$work"/*.deb >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports tags that fail it (--fail-on $fail_on)"
echo "ok: $(tr '\n' ' ' <"$work/debs")($(cat "$cli_root.files" "$root.files" | wc -l) files), $(wc -l <"$work/packed.tsv") terms"
