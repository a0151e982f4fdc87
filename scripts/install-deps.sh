#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# skipping those already present. Runs apt-get as root, or through sudo.
#   install-deps.sh [PKG...]         the project's packages and PKG...
#   install-deps.sh --only PKG...    just PKG... (for the benchmark scripts)
set -euo pipefail

if [ "${1:-}" = "--only" ]; then
  shift
  PACKAGES=("$@")
else
PACKAGES=(
  cmake g++ make pkg-config
  libboost-regex-dev libgtest-dev libgmock-dev libbenchmark-dev
  # Telling Shift_JIS from EUC-JP (linked in; the converters are the C library's).
  libuchardet-dev
  # The desktop program, its Japanese fonts, and a private X server for its
  # tests (xdotool and xclip drive the program in the end-to-end test).
  qt6-base-dev fonts-noto-cjk xvfb xauth xdotool xclip
)
PACKAGES+=("$@")
# The sanitizer build and the fuzz targets: clang with its sanitizer and
# libFuzzer runtimes, and llvm-symbolizer for readable reports.
PACKAGES+=(clang libclang-rt-14-dev llvm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
