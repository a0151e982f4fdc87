#!/usr/bin/env bash
# Configures a build folder of this source tree, quietly when all is well:
# CMake's output goes to BUILD/configure.log and is shown in full when
# configuring fails or warns.
#   configure.sh BUILD [CMAKE_ARGS...]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
mkdir -p "$build"
log=$build/configure.log
if ! cmake -S "$src" -B "$build" "$@" >"$log" 2>&1; then
  cat "$log" >&2
  echo "configure.sh: configuring $build failed (log: $log)" >&2
  exit 1
fi
if grep -Eq '^CMake (Deprecation )?Warning' "$log"; then
  cat "$log" >&2
fi
