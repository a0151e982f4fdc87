#!/usr/bin/env bash
# Builds the Debian packages in build-deb/: lexorin-cli_VERSION_ARCH.deb (the
# command-line tool) and lexorin_VERSION_ARCH.deb (the desktop program).
# Installs what is missing, builds the programs with Debian's hardening flags
# (LEXORIN_DEBIAN_FLAGS, from dpkg-buildflags) and packs them with CPack.
#   package.sh               both packages
#   package.sh lexorin-cli   the command-line tool's alone (no Qt needed)
# Install them with
#   sudo apt install ./build-deb/lexorin-cli_*.deb ./build-deb/lexorin_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-deb
gui=ON
if [ "$*" = lexorin-cli ]; then
  gui=OFF
  scripts/install-deps.sh cli packaging
elif [ $# -eq 0 ]; then
  scripts/install-deps.sh window packaging
else
  echo "usage: package.sh [lexorin-cli]" >&2
  exit 2
fi
scripts/configure.sh $build -DCMAKE_BUILD_TYPE=Release -DLEXORIN_BUILD_TESTS=OFF -DLEXORIN_BUILD_BENCH=OFF \
  -DLEXORIN_DEBIAN_FLAGS=ON -DLEXORIN_BUILD_GUI=$gui
scripts/quiet_build.sh $build
rm -f $build/*.deb
(cd $build && cpack -G DEB >cpack.log 2>&1) || { cat $build/cpack.log >&2; echo "package.sh: cpack failed" >&2; exit 1; }
echo "Built:"
ls $build/*.deb
