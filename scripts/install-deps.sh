#!/usr/bin/env bash
# Installs the Debian packages a task needs, skipping those already present.
# Runs apt-get as root, or through sudo.
#   install-deps.sh [GROUP...]       the packages of each GROUP (default: all)
#   install-deps.sh --only PKG...    just PKG... (for the benchmark scripts)
set -euo pipefail

# program: building and running the desktop program and the command-line tool.
PROGRAM=(
  cmake
  g++
  make
  pkg-config
  libboost-regex-dev
  # Telling Shift_JIS from EUC-JP (linked in; the converters are the C library's).
  libuchardet-dev
  # Reading TBX termbases (known terms).
  libexpat1-dev
  qt6-base-dev
  # Qt's own dialogs and messages in Japanese.
  qt6-translations-l10n
  # The Japanese faces the window asks for first.
  fonts-noto-cjk
)

# tests: the test suites and benchmarks; a private X server for the window's
# tests, xdotool and xclip to drive the program end to end.
TESTS=(
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  xvfb
  xauth
  xdotool
  xclip
)

# sanitizers: the sanitizer build and the fuzz targets: clang with its
# sanitizer and libFuzzer runtimes, llvm-symbolizer for readable reports.
SANITIZERS=(
  clang
  libclang-rt-14-dev
  llvm
)

# packaging: building the .deb (dpkg-shlibdeps, and file, which CPack uses to
# find the binaries) and checking it.
PACKAGING=(
  dpkg-dev
  file
  lintian
)

# python: the Python module and its tests: pybind11 and the headers of the
# system's python3, pytest, Dask's distributed scheduler for the scale-out
# example, pandas for tables of terms.
PYTHON=(
  pybind11-dev
  python3-dev
  python3-pytest
  python3-distributed
  python3-pandas
)

PACKAGES=()
if [ "${1:-}" = "--only" ]; then
  shift
  PACKAGES=("$@")
else
  [ $# -eq 0 ] && set -- program tests sanitizers packaging python
  for group in "$@"; do
    case $group in
      program) PACKAGES+=("${PROGRAM[@]}") ;;
      tests) PACKAGES+=("${TESTS[@]}") ;;
      sanitizers) PACKAGES+=("${SANITIZERS[@]}") ;;
      packaging) PACKAGES+=("${PACKAGING[@]}") ;;
      python) PACKAGES+=("${PYTHON[@]}") ;;
      *) echo "install-deps.sh: unknown group '$group' (program, tests, sanitizers, packaging, python)" >&2; exit 2 ;;
    esac
  done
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
