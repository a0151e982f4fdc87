#!/usr/bin/env bash
# Installs what building needs and builds the two programs, without tests or
# benchmarks, in build-app/ (shared by run.sh and package.sh; test.sh builds
# everything in build/, so the two never reconfigure each other).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh program
scripts/configure.sh build-app -DCMAKE_BUILD_TYPE=Release -DLEXORIN_BUILD_TESTS=OFF -DLEXORIN_BUILD_BENCH=OFF
cmake --build build-app -j"$(nproc)"
