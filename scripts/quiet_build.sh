#!/usr/bin/env bash
# Builds targets of a configured build folder, on standard error and
# briefly: one line per build step (on a terminal, one line that each step
# overwrites), nothing when there is nothing to build, and whatever the
# compiler says (warnings, errors) as it says it. The whole output goes to
# BUILD/build.log.
#   quiet_build.sh BUILD [TARGET...]
set -euo pipefail
build=$1
shift
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
log=$build/build.log

progress=0
[ -t 2 ] && progress=1
shown=  # the step line on a terminal, still to be ended
show_steps() {
  local line
  while IFS= read -r line; do
    case $line in
      # Lines every run prints, built or not, and CMake's notes when it
      # configures again (its warnings are shown).
      '['*'%] Built target '* | '['*'%] Automatic MOC'* | 'Consolidate compiler generated dependencies'* | \
        'Scanning dependencies'* | *': Entering directory'* | *': Leaving directory'* | '-- '*) ;;
      '['*'%] '*)
        if [ $progress = 1 ]; then
          printf '\r\033[K%s' "${line:0:$(( ${COLUMNS:-80} - 1 ))}" >&2
          shown=1
        else
          printf '%s\n' "$line" >&2
        fi ;;
      *)
        [ -n "$shown" ] && { printf '\n' >&2; shown=; }
        printf '%s\n' "$line" >&2 ;;
    esac
  done
  if [ -n "$shown" ]; then printf '\r\033[K' >&2; fi
}

status=0
cmake --build "$build" -j"$(nproc)" "${targets[@]}" 2>&1 | tee "$log" | show_steps || status=$?
if [ $status -ne 0 ]; then
  echo "quiet_build.sh: building in $build failed (full log: $log)" >&2
fi
exit $status
