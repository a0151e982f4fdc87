#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a while, starting from the
# committed corpus. New inputs go to a scratch folder inside the build, never
# into the committed corpus. Prints one line per target, records "passed
# TARGET" or "failed TARGET" for each in <build>/fuzz-results.txt, and fails
# when any target found a crash or broken invariant; the input that caused it
# is left in <build>/fuzz-artifacts/.
#
#   scripts/fuzz.sh [BUILD_DIR [SECONDS_PER_TARGET [TARGET...]]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
seconds=${2:-60}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(load_file analyze_views trim cli_text glossary_files
                                     count_file csv_reader tbx_reader known_terms)

artifacts="$build/fuzz-artifacts"
# A run at low priority on a busy machine can wait far longer than an input
# takes; LEXORIN_FUZZ_HANG_SECONDS raises the limit for such runs.
hang_seconds=${LEXORIN_FUZZ_HANG_SECONDS:-30}
results="$build/fuzz-results.txt"
mkdir -p "$artifacts"
: >"$results"
status=0
for t in "${targets[@]}"; do
  bin="$build/tests/fuzz/fuzz_$t"
  if [ ! -x "$bin" ]; then
    echo "fuzz.sh: $bin is missing (configure with -DLEXORIN_FUZZ=ON and clang)" >&2
    exit 2
  fi
  work="$build/fuzz-corpus/$t"
  log="$build/fuzz-$t.log"
  mkdir -p "$work"
  # -timeout: one input taking this long (wall clock) counts as a hang; -rss_limit_mb: as a
  # leak or blow-up.
  if ! "$bin" -max_total_time="$seconds" -timeout="$hang_seconds" -rss_limit_mb=2560 -max_len=16384 \
      -dict=tests/fuzz/japanese_utf16le.dict -artifact_prefix="$artifacts/$t-" \
      -print_final_stats=1 "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz_$t: failed; reproducer in $artifacts/, log: $log" >&2
    echo "failed fuzz_$t" >>"$results"
    status=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz_$t: ${runs:-?} inputs in ${seconds}s, no failure"
  echo "passed fuzz_$t" >>"$results"
done
exit $status
