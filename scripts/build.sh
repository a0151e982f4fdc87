#!/usr/bin/env bash
# Installs what building needs and builds, without tests or benchmarks, in
# build-app/ (shared by run.sh; test.sh builds everything in build/, so the
# two never reconfigure each other). Quiet when all is well: what is
# installed and why in one line, one line per build step, all on standard
# error, and nothing at all when everything is built already.
#   build.sh                 both programs
#   build.sh lexorin-cli     the command-line tool alone (no Qt needed)
set -euo pipefail
cd "$(dirname "$0")/.."
targets=("$@")
build=build-app

gui=ON
if [ "${targets[*]}" = lexorin-cli ]; then
  scripts/install-deps.sh cli
  # A folder configured already keeps its desktop program; a new one has it
  # only if Qt is there.
  [ -f $build/CMakeCache.txt ] || pkg-config --exists Qt6Widgets 2>/dev/null || gui=OFF
else
  scripts/install-deps.sh window
fi
# Configured once (the build reconfigures itself when the CMake files change),
# and again when the desktop program is wanted and the folder lacks it.
if [ ! -f $build/CMakeCache.txt ] || { [ $gui = ON ] && ! grep -q '^LEXORIN_BUILD_GUI:BOOL=ON' $build/CMakeCache.txt; }; then
  scripts/configure.sh $build -DCMAKE_BUILD_TYPE=Release -DLEXORIN_BUILD_TESTS=OFF -DLEXORIN_BUILD_BENCH=OFF \
    -DLEXORIN_BUILD_GUI=$gui
fi
scripts/quiet_build.sh $build "${targets[@]}"
