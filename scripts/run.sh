#!/usr/bin/env bash
# Installs what is missing, builds the two programs (scripts/build.sh) and
# starts the desktop program. With arguments, runs the command-line tool with
# them instead, e.g.
#   scripts/run.sh analyze scripts/sample.txt
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ $# -eq 0 ]; then
  exec build-app/ui/lexorin
fi
exec build-app/cli/lexorin-cli "$@"
