#!/usr/bin/env bash
# Installs what is missing, builds Lexorin and starts the desktop program.
# With arguments, runs the command-line tool with them instead, e.g.
#   scripts/run.sh analyze scripts/sample.txt
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
if [ $# -eq 0 ]; then
  exec build/ui/lexorin
fi
exec build/cli/lexorin-cli "$@"
