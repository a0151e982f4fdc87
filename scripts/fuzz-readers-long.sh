#!/usr/bin/env bash
# The long run of the file readers' fuzz targets (count files, CSV, TBX, the
# known-terms dispatcher) under the sanitizers: an hour each by default, one
# at a time and at low priority, so that it can share a machine. Not part of
# CI: run it by hand before a release and after a change to a reader. Each
# target's executions and coverage are printed as it finishes; a crash stops
# the run with its reproducer in <build>/fuzz-artifacts/.
#
#   scripts/fuzz-readers-long.sh [BUILD_DIR [SECONDS_PER_TARGET [TARGET...]]]
#
# BUILD_DIR defaults to build-asan, configured as scripts/test.sh does
# (clang, -DLEXORIN_SANITIZE=ON -DLEXORIN_FUZZ=ON); it is built here first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
seconds=${2:-3600}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(count_file csv_reader tbx_reader known_terms)

if [ ! -f "$build/CMakeCache.txt" ]; then
  scripts/configure.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLEXORIN_SANITIZE=ON -DLEXORIN_FUZZ=ON -DLEXORIN_BUILD_BENCH=OFF
fi
nice -n 10 cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# At low priority beside other work a process can be kept off the processor
# for half a minute (the reported "hangs" then run in milliseconds alone).
export LEXORIN_FUZZ_HANG_SECONDS=${LEXORIN_FUZZ_HANG_SECONDS:-300}
for t in "${targets[@]}"; do
  nice -n 10 scripts/fuzz.sh "$build" "$seconds" "$t"
  # The last status line: executions (#N), coverage (cov: edges, ft: features), corpus size.
  grep -E '^#[0-9]+' "$build/fuzz-$t.log" | tail -n 1
done
