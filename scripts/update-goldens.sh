#!/usr/bin/env bash
# Rewrites the expected stores of the golden texts (tests/golden/NAME.txt ->
# NAME.keyword.jsonl, NAME.keyphrase.jsonl) with the output of the built
# lexorin-cli. The expected files are the record of what the rules give for
# these texts: check every changed line against the rules before committing.
# Usage: scripts/update-goldens.sh [path/to/lexorin-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/cli/lexorin-cli}
[[ -x $cli ]] || { echo "update-goldens: $cli not found; build first" >&2; exit 1; }
for text in tests/golden/*.txt; do
  for mode in keyword keyphrase; do
    "$cli" analyze --mode "$mode" --format jsonl "$text" >"${text%.txt}.$mode.jsonl"
  done
done
git --no-pager diff --stat -- tests/golden || true
