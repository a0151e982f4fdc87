#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the
# release build (with the package check), then the whole suite again with
# the platform files' standard-library fallbacks (LEXORIN_PORTABLE), then
# again built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (with the fuzz targets on libFuzzer), then a short run of every fuzz target.
#
# LEXORIN_FUZZ_SECONDS sets the fuzzing time per target (default 60; 0 skips
# the fuzzing runs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

# Runs the tests of a build folder and names each skipped test with its reason.
run_tests() {
  local status=0
  ctest --test-dir "$1" --output-on-failure -j"$jobs" --output-junit ctest-results.xml || status=$?
  scripts/skipped_tests.sh "$1/ctest-results.xml" || status=1
  return $status
}

echo "== release build"
scripts/configure.sh build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
run_tests build

echo "== portable build"
scripts/configure.sh build-portable -DCMAKE_BUILD_TYPE=Release -DLEXORIN_PORTABLE=ON -DLEXORIN_BUILD_BENCH=OFF
cmake --build build-portable -j"$jobs"
run_tests build-portable

echo "== sanitizer build"
scripts/configure.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DLEXORIN_SANITIZE=ON -DLEXORIN_FUZZ=ON -DLEXORIN_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
run_tests build-asan

seconds=${LEXORIN_FUZZ_SECONDS:-60}
if [ "$seconds" != 0 ]; then
  echo "== fuzzing, ${seconds}s per target"
  scripts/fuzz.sh build-asan "$seconds"
fi
