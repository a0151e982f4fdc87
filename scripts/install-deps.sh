#!/usr/bin/env bash
# Installs the Debian packages a task needs, skipping those already present,
# quietly: one line on standard error says what is installed and why, and
# apt-get's own output goes to a log that is shown only when it fails.
# Runs apt-get as root, or through sudo.
#   install-deps.sh [GROUP...]       the packages of each GROUP (default: all)
#   install-deps.sh --only PKG...    just PKG... (for the benchmark scripts)
set -euo pipefail

# cli: building and running the command-line tool.
CLI=(
  cmake
  g++
  make
  pkg-config
  libboost-regex-dev
  # Telling Shift_JIS from EUC-JP (linked in; the converters are the C library's).
  libuchardet-dev
  # Reading TBX termbases (known terms).
  libexpat1-dev
)

# window: building and running the desktop program (with the cli group).
WINDOW=(
  qt6-base-dev
  # The corpus window's dispersion plot saved as SVG.
  qt6-svg-dev
  # Qt's own dialogs and messages in Japanese.
  qt6-translations-l10n
  # The Japanese faces the window asks for first.
  fonts-noto-cjk
)

# tests: the test suites and benchmarks; a private X server for the window's
# tests, xdotool and xclip to drive the program end to end, a light window
# manager for bench/launches.sh.
TESTS=(
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  xvfb
  xauth
  xdotool
  xclip
  openbox
  # bench/launch_time.cpp: the launch timer's X client library.
  libxcb1-dev
)

# sanitizers: the sanitizer build and the fuzz targets: clang with its
# sanitizer and libFuzzer runtimes, llvm-symbolizer for readable reports.
SANITIZERS=(
  clang
  libclang-rt-14-dev
  llvm
)

# packaging: building the .deb packages (dpkg-shlibdeps and dpkg-buildflags,
# and file, which CPack uses to find the binaries) and checking them
# (lintian, desktop-file-validate).
PACKAGING=(
  dpkg-dev
  file
  lintian
  desktop-file-utils
)

# python: the Python module and its tests: pybind11 and the headers of the
# system's python3, pytest, Dask and its distributed scheduler for the scale-out
# example, pandas for tables of terms.
PYTHON=(
  pybind11-dev
  python3-dev
  python3-pytest
  python3-dask
  python3-distributed
  python3-pandas
)

ALL_GROUPS=(cli window tests sanitizers packaging python)
PACKAGES=()
WHY=()
if [ "${1:-}" = "--only" ]; then
  shift
  PACKAGES=("$@")
  WHY=("that were asked for")
else
  [ $# -eq 0 ] && set -- "${ALL_GROUPS[@]}"
  for group in "$@"; do
    case $group in
      cli) PACKAGES+=("${CLI[@]}"); WHY+=("to build the command-line tool") ;;
      window) PACKAGES+=("${CLI[@]}" "${WINDOW[@]}"); WHY+=("to build the desktop program") ;;
      program) PACKAGES+=("${CLI[@]}" "${WINDOW[@]}"); WHY+=("to build both programs") ;;
      tests) PACKAGES+=("${TESTS[@]}"); WHY+=("to run the tests") ;;
      sanitizers) PACKAGES+=("${SANITIZERS[@]}"); WHY+=("for the sanitizer build and fuzzing") ;;
      packaging) PACKAGES+=("${PACKAGING[@]}"); WHY+=("to build and check the Debian packages") ;;
      python) PACKAGES+=("${PYTHON[@]}"); WHY+=("for the Python module and its tests") ;;
      *) echo "install-deps.sh: unknown group '$group' (${ALL_GROUPS[*]}, program)" >&2; exit 2 ;;
    esac
  done
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
log=$(mktemp "${TMPDIR:-/tmp}/lexorin-install-deps.XXXXXX.log")
apt() { DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get "$@" >>"$log" 2>&1; }
failed() {
  cat "$log" >&2
  echo "install-deps.sh: apt-get failed (log: $log)" >&2
  exit 1
}
apt update -qq || failed
# How many packages that is with what they need, counted by a dry run.
count=$(DEBIAN_FRONTEND=noninteractive apt-get install --simulate --no-install-recommends "${missing[@]}" 2>>"$log" \
          | grep -c '^Inst ' || true)
reasons=$(printf '%s, ' "${WHY[@]}")
[ "$count" = 1 ] && noun=package || noun=packages
echo "Installing ${count} Debian ${noun} ${reasons%, } (${missing[*]} and what they need); log: $log" >&2
apt install -y -qq --no-install-recommends "${missing[@]}" || failed
rm -f "$log"
