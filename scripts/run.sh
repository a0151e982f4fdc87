#!/usr/bin/env bash
# Installs what is missing, builds the desktop program (scripts/build.sh) and
# starts it. With arguments, builds the command-line tool alone and runs it
# with them instead, from the folder it was started in, e.g.
#   scripts/run.sh analyze scripts/sample.txt > terms.tsv
# Standard output is the tool's alone: installing and building report on
# standard error, and say nothing when there is nothing to do.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  "$root/scripts/build.sh" lexorin
  exec "$root/build-app/ui/lexorin"
fi
"$root/scripts/build.sh" lexorin-cli
exec "$root/build-app/cli/lexorin-cli" "$@"
