#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in four
# stages: the release build with Debian's hardening flags (with the package
# check), the whole suite again with the platform files' standard-library
# fallbacks (LEXORIN_PORTABLE), again built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (with the fuzz targets on
# libFuzzer), then a short run of every fuzz target. It ends with one line
# per stage and the whole run's count, and fails when any stage failed; a
# stage that fails stops the run there (each later one would build for many
# minutes to repeat the same tests).
#
# LEXORIN_FUZZ_SECONDS sets the fuzzing time per target (default 60; 0 skips
# the fuzzing runs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

summary=()
total_passed=0 total_failed=0 total_skipped=0
failed_stage=

# The counts of a ctest JUnit file as "PASSED FAILED SKIPPED", from the
# attributes of its testsuite element (disabled tests count as skipped).
junit_counts() {
  [ -f "$1" ] || { echo "0 0 0"; return; }
  awk '
    /<testsuite/ { in_suite = 1 }
    in_suite {
      for (i = 1; i <= NF; i++)
        if ($i ~ /^(tests|failures|skipped|disabled)="[0-9]+"/) { split($i, kv, "\""); n[substr($i, 1, index($i, "=") - 1)] = kv[2] }
      if (/>/) exit
    }
    END { print n["tests"] - n["failures"] - n["skipped"] - n["disabled"], n["failures"] + 0, n["skipped"] + n["disabled"] }
  ' "$1"
}

# stage NAME BUILD CONFIGURE_ARGS...: configures, builds and runs the tests of
# one build folder, naming each skipped test with its reason.
stage() {
  local name=$1 build=$2 start=$SECONDS status=0 note passed failed skipped warnings
  shift 2
  echo "== $name ($build)"
  rm -f "$build/ctest-results.xml"
  if ! scripts/configure.sh "$build" "$@" || ! scripts/quiet_build.sh "$build"; then
    summary+=("$name: build failed (log: $build/build.log)")
    failed_stage=$name
    return
  fi
  warnings=$(grep -c ': warning: ' "$build/build.log" || true)
  ctest --test-dir "$build" --output-on-failure -j"$jobs" --output-junit ctest-results.xml || status=$?
  scripts/skipped_tests.sh "$build/ctest-results.xml" || status=1
  read -r passed failed skipped < <(junit_counts "$build/ctest-results.xml")
  total_passed=$((total_passed + passed)) total_failed=$((total_failed + failed)) total_skipped=$((total_skipped + skipped))
  note="$passed passed, $failed failed, $skipped skipped"
  [ "$warnings" -gt 0 ] && note+=", $warnings compiler warnings"
  summary+=("$name: $note, $(( (SECONDS - start) / 60 )) min")
  [ $status -eq 0 ] || failed_stage=$name
}

stage "release build" build -DCMAKE_BUILD_TYPE=Release -DLEXORIN_DEBIAN_FLAGS=ON
[ -z "$failed_stage" ] && stage "portable build" build-portable \
  -DCMAKE_BUILD_TYPE=Release -DLEXORIN_PORTABLE=ON -DLEXORIN_BUILD_BENCH=OFF
if [ -z "$failed_stage" ]; then
  export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
  stage "sanitizer build" build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLEXORIN_SANITIZE=ON -DLEXORIN_FUZZ=ON -DLEXORIN_BUILD_BENCH=OFF
fi

seconds=${LEXORIN_FUZZ_SECONDS:-60}
if [ -z "$failed_stage" ] && [ "$seconds" != 0 ]; then
  echo "== fuzzing, ${seconds}s per target"
  start=$SECONDS
  scripts/fuzz.sh build-asan "$seconds" || true
  # One line per target: "passed TARGET" or "failed TARGET".
  passed=$(grep -c '^passed ' build-asan/fuzz-results.txt || true)
  failed=$(grep -c '^failed ' build-asan/fuzz-results.txt || true)
  total_passed=$((total_passed + passed)) total_failed=$((total_failed + failed))
  summary+=("fuzzing: $passed targets passed, $failed failed, $(( (SECONDS - start) / 60 )) min")
  [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ] || failed_stage=fuzzing
fi

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
[ -n "$failed_stage" ] && [ "$failed_stage" != fuzzing ] && echo "$failed_stage failed; the stages after it were not run"
echo "$total_passed passed, $total_failed failed, $total_skipped skipped"
[ -z "$failed_stage" ]
