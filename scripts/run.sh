#!/usr/bin/env bash
# Installs what is missing, builds Lexorin and runs it. Arguments are passed
# to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
if [ $# -eq 0 ]; then
  set -- analyze scripts/sample.txt
fi
exec build/cli/lexorin-cli "$@"
