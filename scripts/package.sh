#!/usr/bin/env bash
# Builds the Debian package build-deb/lexorin_VERSION_ARCH.deb: installs what
# is missing, builds the two programs with Debian's hardening flags
# (dpkg-buildflags) and packs them with CPack. Install it with
#   sudo apt install ./build-deb/lexorin_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh program packaging
flags() { dpkg-buildflags --get "$1"; }
scripts/configure.sh build-deb -DCMAKE_BUILD_TYPE=Release -DLEXORIN_BUILD_TESTS=OFF -DLEXORIN_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build build-deb -j"$(nproc)"
rm -f build-deb/lexorin_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
echo "Built $(ls build-deb/lexorin_*.deb)"
